/*
 * Decides who may use the tool's files and folders. The same functions exist twice, chosen at
 * compile time: on Windows they build and set DACLs, elsewhere they set mode bits and ownership.
 * makeOwnFolder is shared and rests on whichever set was compiled. Failures return false and leave
 * the reason in error when the caller passed one. On Windows an ACL lives in a buffer of the
 * calling function, which has to outlast every use of it.
 */
#include "files/ownerfile.h"

#include "files/filetexts.h"

#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QFileInfo>
#include <QStringList>

#ifdef Q_OS_WIN
#include <QScopeGuard>
#include <qt_windows.h>
// After windows.h.
#include <aclapi.h>
#include <io.h>
#include <vector>
#else
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace zent {

namespace {

// The constant false lets a caller report and return in one statement; a null error drops the
// reason.
bool fail(QString *error, const QString &reason)
{
    if (error)
        *error = reason;
    return false;
}

#ifdef Q_OS_WIN

bool fail(QString *error, DWORD code)
{
    return fail(error, qt_error_string(int(code)));
}

// A second handle on the open file that may set its DACL: the file's own handle was opened to
// read and write the data only. Changing the DACL is not subject to the file's sharing mode.
HANDLE securityHandle(QFileDevice &file)
{
    const int descriptor = file.handle();
    // The C runtime hands the system's handle out as an integer.
    const auto handle = descriptor < 0
        ? INVALID_HANDLE_VALUE
        : HANDLE(_get_osfhandle(descriptor));  // NOLINT(performance-no-int-to-ptr)
    if (handle == INVALID_HANDLE_VALUE) {
        // setDacl reads GetLastError() when it gets no handle, so this path sets a code just as a
        // failed ReOpenFile would.
        SetLastError(ERROR_INVALID_HANDLE);
        return INVALID_HANDLE_VALUE;
    }
    // The result is a separate handle with its own rights, and the caller has to close it; the
    // file's own handle stays open.
    return ReOpenFile(handle, READ_CONTROL | WRITE_DAC,
                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, 0);
}

bool setDacl(QFileDevice &file, PACL dacl, bool isProtected, QString *error)
{
    HANDLE handle = securityHandle(file);
    if (handle == INVALID_HANDLE_VALUE)
        return fail(error, GetLastError());
    const auto closeHandle = qScopeGuard([handle] { CloseHandle(handle); });
    // One of the two flags is passed in either case, so inheritance from the folder is switched on
    // or off explicitly rather than left as it was.
    const SECURITY_INFORMATION what = DACL_SECURITY_INFORMATION
        | (isProtected ? PROTECTED_DACL_SECURITY_INFORMATION : UNPROTECTED_DACL_SECURITY_INFORMATION);
    // SetSecurityInfo returns its error code directly, so GetLastError() is not asked here.
    const DWORD result = SetSecurityInfo(handle, SE_FILE_OBJECT, what, nullptr, nullptr, dacl, nullptr);
    return result == ERROR_SUCCESS || fail(error, result);
}

// A DACL in buffer with one entry: full access for the user running the tool, passed on to what a
// folder holds as inherit says.
PACL ownerOnlyAcl(std::vector<char> &buffer, DWORD inherit, QString *error)
{
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) {
        fail(error, GetLastError());
        return nullptr;
    }
    const auto closeToken = qScopeGuard([token] { CloseHandle(token); });
    DWORD size = 0;
    // This call is meant to fail: without a buffer it only reports the size needed. A size still 0
    // means it failed for another reason.
    GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    std::vector<char> userBuffer(size);
    if (size == 0 || !GetTokenInformation(token, TokenUser, userBuffer.data(), size, &size)) {
        fail(error, GetLastError());
        return nullptr;
    }
    PSID user = reinterpret_cast<TOKEN_USER *>(userBuffer.data())->User.Sid;
    // ACCESS_ALLOWED_ACE already includes the first DWORD of the SID, so one DWORD is taken off
    // before the whole SID is added. For a SID of 28 bytes that is 8 + 12 - 4 + 28 = 44.
    const DWORD aclSize = sizeof(ACL) + sizeof(ACCESS_ALLOWED_ACE) - sizeof(DWORD) + GetLengthSid(user);
    // The returned ACL points into this buffer, so the caller must neither resize nor drop it
    // while the ACL is in use.
    buffer.assign(aclSize, 0);
    auto *acl = reinterpret_cast<PACL>(buffer.data());
    if (!InitializeAcl(acl, aclSize, ACL_REVISION)
        || !AddAccessAllowedAceEx(acl, ACL_REVISION, inherit, FILE_ALL_ACCESS, user)) {
        fail(error, GetLastError());
        return nullptr;
    }
    return acl;
}

// A security descriptor that holds acl, protected from what the folder would pass on.
struct OwnerOnlyAttributes {
    // attributes points at this member, and the descriptor points at the caller's ACL. A copy of
    // the struct would still point into the original, and the ACL's buffer must live longer than
    // both.
    SECURITY_DESCRIPTOR descriptor{};
    SECURITY_ATTRIBUTES attributes{};

    explicit OwnerOnlyAttributes(PACL acl)
    {
        InitializeSecurityDescriptor(&descriptor, SECURITY_DESCRIPTOR_REVISION);
        // TRUE says that a DACL is present. With a null acl that would grant access to everyone,
        // which is why the callers stop when ownerOnlyAcl returns null.
        SetSecurityDescriptorDacl(&descriptor, TRUE, acl, FALSE);
        SetSecurityDescriptorControl(&descriptor, SE_DACL_PROTECTED, SE_DACL_PROTECTED);
        attributes = {sizeof(attributes), &descriptor, FALSE};
    }
};

std::wstring nativePath(const QString &path)
{
    return QDir::toNativeSeparators(path).toStdWString();
}

// Makes the folder path names with its owner's access only from the start, passed on to what is
// made inside it.
bool createOwnerOnlyFolder(const QString &path, QString *error)
{
    std::vector<char> buffer;
    PACL acl = ownerOnlyAcl(buffer, OBJECT_INHERIT_ACE | CONTAINER_INHERIT_ACE, error);
    if (!acl)
        return false;
    OwnerOnlyAttributes security(acl);
    // Makes one level only and also fails when the folder is already there; makeOwnFolder goes
    // through the levels and accepts an existing folder.
    return CreateDirectoryW(nativePath(path).c_str(), &security.attributes) || fail(error, GetLastError());
}

#endif

}  // namespace

#ifdef Q_OS_WIN

bool createOwnerOnlyFile(const QString &path, QString *error)
{
    std::vector<char> buffer;
    PACL acl = ownerOnlyAcl(buffer, 0, error);
    if (!acl)
        return false;
    OwnerOnlyAttributes security(acl);
    // CREATE_NEW fails when the name is taken. The attributes count only for a file made by this
    // call; an existing one would keep its own DACL.
    HANDLE file = CreateFileW(nativePath(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ, &security.attributes,
                              CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return fail(error, GetLastError());
    CloseHandle(file);
    return true;
}

bool makeOwnerOnly(QFileDevice &file, QString *error)
{
    std::vector<char> buffer;
    PACL acl = ownerOnlyAcl(buffer, OBJECT_INHERIT_ACE | CONTAINER_INHERIT_ACE, error);
    return acl && setDacl(file, acl, true, error);
}

bool keepAccessOf(const QString &replacedPath, QFileDevice &file, QString *error)
{
    PACL dacl = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    const DWORD result =
        GetNamedSecurityInfoW(reinterpret_cast<const wchar_t *>(replacedPath.utf16()), SE_FILE_OBJECT,
                              DACL_SECURITY_INFORMATION, nullptr, nullptr, &dacl, nullptr, &descriptor);
    if (result != ERROR_SUCCESS)
        return fail(error, result);
    // dacl points into descriptor, so the memory is freed only after setDacl has used it.
    const auto freeDescriptor = qScopeGuard([descriptor] { LocalFree(descriptor); });
    SECURITY_DESCRIPTOR_CONTROL control = 0;
    DWORD revision = 0;
    if (!GetSecurityDescriptorControl(descriptor, &control, &revision))
        return fail(error, GetLastError());
    // The protected state is carried over with the entries, so a file that took entries from its
    // folder goes on doing so after the save.
    return setDacl(file, dacl, (control & SE_DACL_PROTECTED) != 0, error);
}

// Gives what path names a protected DACL for the current user alone; inherit says what a folder
// passes on to what is made inside it.
bool setOwnerOnlyByPath(const QString &path, DWORD inherit, QString *error)
{
    std::vector<char> buffer;
    PACL acl = ownerOnlyAcl(buffer, inherit, error);
    if (!acl)
        return false;
    // The system call takes a pointer to a writable name, so the path needs a local string.
    std::wstring native = nativePath(path);
    const DWORD result = SetNamedSecurityInfoW(
        native.data(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION | PROTECTED_DACL_SECURITY_INFORMATION,
        nullptr, nullptr, acl, nullptr);
    return result == ERROR_SUCCESS || fail(error, result);
}

bool makeOwnerOnly(const QString &path, QString *error)
{
    // No inheritance flags: a file holds nothing to pass its access on to.
    return setOwnerOnlyByPath(path, 0, error);
}

bool makeFolderOwnerOnly(const QString &path, QString *error)
{
    return setOwnerOnlyByPath(path, OBJECT_INHERIT_ACE | CONTAINER_INHERIT_ACE, error);
}

#else

bool makeOwnerOnly(QFileDevice &file, QString *error)
{
    if (file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return true;
    return fail(error, file.errorString());
}

bool makeOwnerOnly(const QString &path, QString *error)
{
    // Never opened here: the mode is changed by name, which leaves any other handle on the file
    // alone.
    QFile file(path);
    if (file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return true;
    return fail(error, file.errorString());
}

bool keepAccessOf(const QString &replacedPath, QFileDevice &file, QString *error)
{
    struct stat old {};
    struct stat made {};
    const int fd = int(file.handle());
    if (::stat(QFile::encodeName(replacedPath).constData(), &old) != 0 || ::fstat(fd, &made) != 0)
        return fail(error, FileTexts::OwnerNotKept.arg(QString::fromLocal8Bit(std::strerror(errno))));
    // Ownership is changed only when it differs, so saving one's own file needs no special right.
    // When root (0) saves over a file of user 1000, the ids differ and the temporary file is
    // handed to 1000. If that is not permitted, the save is given up.
    if ((old.st_uid != made.st_uid || old.st_gid != made.st_gid) && ::fchown(fd, old.st_uid, old.st_gid) != 0)
        return fail(error, FileTexts::OwnerNotKept.arg(QString::fromLocal8Bit(std::strerror(errno))));
    return true;
}

bool makeFolderOwnerOnly(const QString &path, QString *error)
{
    // QFile can set the mode of a folder by name too; the execute bit is what lets the owner enter
    // it.
    QFile folder(path);
    if (folder.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner))
        return true;
    return fail(error, folder.errorString());
}

#endif

bool makeOwnFolder(const QString &path, QString *error)
{
    // The folders that are missing, from the top down.
    QStringList missing;
    // Climbs until a folder exists, putting each missing one in front. For "/a/b/c" with only "/a"
    // there, the list becomes "/a/b", "/a/b/c", so a parent is made before its child.
    for (QString at = QDir::cleanPath(QFileInfo(path).absoluteFilePath()); !QFileInfo::exists(at);
         at = QFileInfo(at).absolutePath()) {
        missing.prepend(at);
        // The parent of a root is the root itself, so a missing one, such as an absent drive,
        // would keep the loop going for ever.
        if (QFileInfo(at).isRoot())
            break;
    }
    for (const QString &folder : std::as_const(missing)) {
#ifdef Q_OS_WIN
        // Made with its owner's access from the start: Windows would give it the folder's above.
        if (!createOwnerOnlyFolder(folder, nullptr) && !QFileInfo(folder).isDir())
            return fail(error, FileTexts::FolderNotMade.arg(QDir::toNativeSeparators(folder)));
#else
        // mkdir also fails when another process has made the folder since the check above; a
        // folder that is there now is good enough.
        if (!QDir().mkdir(folder) && !QFileInfo(folder).isDir())
            return fail(error, FileTexts::FolderNotMade.arg(QDir::toNativeSeparators(folder)));
        // Done before the next level is made, so deeper folders are created inside one already
        // closed to others.
        if (!makeFolderOwnerOnly(folder, error))
            return false;
#endif
    }
    // Also catches a path that existed from the start but is a file, in which case the loop had
    // nothing to make.
    if (!QFileInfo(path).isDir())
        return fail(error, FileTexts::NotAFolder.arg(QDir::toNativeSeparators(path)));
    // Applies to a folder that was there before as well; existing folders above it keep their
    // access.
    return makeFolderOwnerOnly(path, error);
}

}  // namespace zent
