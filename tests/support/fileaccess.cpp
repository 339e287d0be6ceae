/*
 * Tells who may read a path and opens it to others, with one set of functions built twice. On
 * Windows the checks read the path's DACL, and isOwnerOnly() and letOthersRead() take the current
 * user from currentUserSid(); elsewhere the functions work on Qt's permission flags, which the
 * checks cut to ModeBits. On Windows a failed system call gives false or an empty text, so a check
 * that could not be made does not pass.
 */
#include "fileaccess.h"

#include <QFile>

#ifdef Q_OS_WIN
#include <QScopeGuard>
#include <qt_windows.h>
// After windows.h.
#include <aclapi.h>
#include <sddl.h>
#include <vector>

namespace {

// The pointer leads into the string's own data, so it holds only while path lives unchanged.
const wchar_t *nativePath(const QString &path)
{
    return reinterpret_cast<const wchar_t *>(path.utf16());
}

// The current user's SID as text ("S-1-5-21-…").
QString currentUserSid()
{
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token))
        return {};
    const auto closeToken = qScopeGuard([token] { CloseHandle(token); });
    DWORD size = 0;
    // Called without a buffer, this only reports the size needed; a size still 0 means that it
    // could not be told.
    GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    std::vector<char> buffer(size);
    if (size == 0 || !GetTokenInformation(token, TokenUser, buffer.data(), size, &size))
        return {};
    wchar_t *text = nullptr;
    if (!ConvertSidToStringSidW(reinterpret_cast<TOKEN_USER *>(buffer.data())->User.Sid, &text))
        return {};
    QString sid = QString::fromWCharArray(text);
    LocalFree(text);
    return sid;
}

}  // namespace

bool isOwnerOnly(const QString &path)
{
    PACL dacl = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (GetNamedSecurityInfoW(nativePath(path), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr,
                              &dacl, nullptr, &descriptor)
        != ERROR_SUCCESS)
        return false;
    // dacl points into the descriptor, so the descriptor must live until the last entry is read.
    const auto freeDescriptor = qScopeGuard([descriptor] { LocalFree(descriptor); });
    // No DACL at all would let everyone in. Entries the folder passed on are in the DACL too.
    if (!dacl)
        return false;
    const QString user = currentUserSid();
    ACL_SIZE_INFORMATION info{};
    // Without a user to compare with, or with an empty list, which lets nobody in, the answer is
    // false.
    if (user.isEmpty() || !GetAclInformation(dacl, &info, sizeof(info), AclSizeInformation)
        || info.AceCount == 0)
        return false;
    for (DWORD i = 0; i < info.AceCount; ++i) {
        void *entry = nullptr;
        if (!GetAce(dacl, i, &entry))
            return false;
        const auto *header = static_cast<ACE_HEADER *>(entry);
        // A deny entry gives false as well; the cast below fits the layout of a plain allow entry.
        if (header->AceType != ACCESS_ALLOWED_ACE_TYPE)
            return false;
        wchar_t *sid = nullptr;
        // The SID lies inside the entry from SidStart on, so that field's address is the SID's.
        if (!ConvertSidToStringSidW(&static_cast<ACCESS_ALLOWED_ACE *>(entry)->SidStart, &sid))
            return false;
        const QString trustee = QString::fromWCharArray(sid);
        LocalFree(sid);
        // The system itself (LocalSystem) reads every file anyway.
        if (trustee != user && trustee != QLatin1String("S-1-5-18"))
            return false;
    }
    return true;
}

bool isOwnerOnlyFolder(const QString &path)
{
    return isOwnerOnly(path);
}

bool letOthersRead(const QString &path)
{
    // Full access for the user, read for the machine's users (BU), nothing inherited.
    const QString sddl = QStringLiteral("D:P(A;;FA;;;%1)(A;;FR;;;BU)").arg(currentUserSid());
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(nativePath(sddl), SDDL_REVISION_1, &descriptor,
                                                              nullptr))
        return false;
    const auto freeDescriptor = qScopeGuard([descriptor] { LocalFree(descriptor); });
    BOOL present = FALSE;
    BOOL defaulted = FALSE;
    PACL dacl = nullptr;
    if (!GetSecurityDescriptorDacl(descriptor, &present, &dacl, &defaulted))
        return false;
    // Protected, the DACL takes no entries from the folder, which could otherwise let in more than
    // the two trustees named above.
    return SetNamedSecurityInfoW(const_cast<wchar_t *>(nativePath(path)), SE_FILE_OBJECT,
                                 DACL_SECURITY_INFORMATION | PROTECTED_DACL_SECURITY_INFORMATION, nullptr,
                                 nullptr, dacl, nullptr)
        == ERROR_SUCCESS;
}

QString accessOf(const QString &path)
{
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (GetNamedSecurityInfoW(nativePath(path), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr,
                              nullptr, nullptr, &descriptor)
        != ERROR_SUCCESS)
        return {};
    const auto freeDescriptor = qScopeGuard([descriptor] { LocalFree(descriptor); });
    wchar_t *text = nullptr;
    if (!ConvertSecurityDescriptorToStringSecurityDescriptorW(descriptor, SDDL_REVISION_1,
                                                              DACL_SECURITY_INFORMATION, &text, nullptr))
        return {};
    QString sddl = QString::fromWCharArray(text);
    LocalFree(text);
    return sddl;
}

#else

namespace {

// The owner's, group's and others' bits; Qt's "user" bits repeat the owner's for the file's owner.
constexpr QFile::Permissions ModeBits = QFile::Permissions(0x7077);

}  // namespace

bool isOwnerOnly(const QString &path)
{
    // An exact match: mode 0600 gives 0x6000 and passes, 0640 gives 0x6040 and fails, and 0400
    // gives 0x4000 and fails too.
    return (QFile::permissions(path) & ModeBits) == (QFile::ReadOwner | QFile::WriteOwner);
}

bool isOwnerOnlyFolder(const QString &path)
{
    // A folder needs the execute bit to be entered, so the match here is 0x7000, from mode 0700.
    return (QFile::permissions(path) & ModeBits) == (QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

bool letOthersRead(const QString &path)
{
    return QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
}

QString accessOf(const QString &path)
{
    return QString::number(int(QFile::permissions(path) & ModeBits), 8);
}

#endif
