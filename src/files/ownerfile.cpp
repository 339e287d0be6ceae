#include "files/ownerfile.h"

#include <QFileDevice>

#ifdef Q_OS_WIN
#include <QScopeGuard>
#include <qt_windows.h>
// After windows.h.
#include <aclapi.h>
#include <io.h>
#include <vector>
#endif

namespace zent {

#ifdef Q_OS_WIN
namespace {

bool fail(QString *error, DWORD code)
{
    if (error)
        *error = qt_error_string(int(code));
    return false;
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
        SetLastError(ERROR_INVALID_HANDLE);
        return INVALID_HANDLE_VALUE;
    }
    return ReOpenFile(handle, READ_CONTROL | WRITE_DAC,
                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, 0);
}

bool setDacl(QFileDevice &file, PACL dacl, bool isProtected, QString *error)
{
    HANDLE handle = securityHandle(file);
    if (handle == INVALID_HANDLE_VALUE)
        return fail(error, GetLastError());
    const auto closeHandle = qScopeGuard([handle] { CloseHandle(handle); });
    const SECURITY_INFORMATION what = DACL_SECURITY_INFORMATION
        | (isProtected ? PROTECTED_DACL_SECURITY_INFORMATION : UNPROTECTED_DACL_SECURITY_INFORMATION);
    const DWORD result = SetSecurityInfo(handle, SE_FILE_OBJECT, what, nullptr, nullptr, dacl, nullptr);
    return result == ERROR_SUCCESS || fail(error, result);
}

}  // namespace

bool makeOwnerOnly(QFileDevice &file, QString *error)
{
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token))
        return fail(error, GetLastError());
    const auto closeToken = qScopeGuard([token] { CloseHandle(token); });
    DWORD size = 0;
    GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    std::vector<char> userBuffer(size);
    if (size == 0 || !GetTokenInformation(token, TokenUser, userBuffer.data(), size, &size))
        return fail(error, GetLastError());
    PSID user = reinterpret_cast<TOKEN_USER *>(userBuffer.data())->User.Sid;

    const DWORD aclSize = sizeof(ACL) + sizeof(ACCESS_ALLOWED_ACE) - sizeof(DWORD) + GetLengthSid(user);
    std::vector<char> aclBuffer(aclSize);
    auto *acl = reinterpret_cast<PACL>(aclBuffer.data());
    if (!InitializeAcl(acl, aclSize, ACL_REVISION)
        || !AddAccessAllowedAce(acl, ACL_REVISION, FILE_ALL_ACCESS, user))
        return fail(error, GetLastError());
    return setDacl(file, acl, true, error);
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
    const auto freeDescriptor = qScopeGuard([descriptor] { LocalFree(descriptor); });
    SECURITY_DESCRIPTOR_CONTROL control = 0;
    DWORD revision = 0;
    if (!GetSecurityDescriptorControl(descriptor, &control, &revision))
        return fail(error, GetLastError());
    return setDacl(file, dacl, (control & SE_DACL_PROTECTED) != 0, error);
}

#else

bool makeOwnerOnly(QFileDevice &file, QString *error)
{
    if (file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return true;
    if (error)
        *error = file.errorString();
    return false;
}

bool keepAccessOf(const QString &, QFileDevice &, QString *)
{
    return true;
}

#endif

}  // namespace zent
