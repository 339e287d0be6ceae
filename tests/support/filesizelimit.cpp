#include "filesizelimit.h"

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>

bool FileSizeLimit::isSupported()
{
    return true;
}

FileSizeLimit::FileSizeLimit(qint64 bytes)
{
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    m_oldCurrent = old.rlim_cur;
    m_oldMaximum = old.rlim_max;
    // A write past the limit fails with EFBIG instead of ending the process with SIGXFSZ.
    m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = old;
    // Only the soft limit drops; an unprivileged process could not raise a lowered hard limit
    // again.
    limit.rlim_cur = rlim_t(bytes);
    setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit()
{
    const rlimit old{rlim_t(m_oldCurrent), rlim_t(m_oldMaximum)};
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, m_oldHandler);
}
#elif defined(Q_OS_WIN)
#include <atomic>
#include <cstring>
#include <qt_windows.h>

// Windows has no such limit: Qt's own WriteFile is pointed at one that writes a disk file up to the
// limit and then fails with ERROR_DISK_FULL, as a full disk does. Every file the tool writes goes
// through Qt Core, and only Qt Core's import is changed, for as long as the limit lives.
namespace {

std::atomic<qint64> limitBytes{-1};
decltype(&WriteFile) systemWriteFile = nullptr;

BOOL WINAPI writeFileWithinLimit(HANDLE file, LPCVOID data, DWORD size, LPDWORD written,
                                 LPOVERLAPPED overlapped)
{
    const qint64 limit = limitBytes;
    LARGE_INTEGER position{};
    if (limit >= 0 && !overlapped && GetFileType(file) == FILE_TYPE_DISK
        && SetFilePointerEx(file, LARGE_INTEGER{}, &position, FILE_CURRENT)) {
        const qint64 room = limit - position.QuadPart;
        if (room <= 0) {
            if (written)
                *written = 0;
            SetLastError(ERROR_DISK_FULL);
            return FALSE;
        }
        if (qint64(size) > room)
            size = DWORD(room);
    }
    return systemWriteFile(file, data, size, written, overlapped);
}

// The slot of Qt Core's import table that holds WriteFile; null where there is none.
ULONG_PTR *qtCoreWriteFileSlot()
{
    auto *base = reinterpret_cast<BYTE *>(GetModuleHandleW(L"Qt6Core.dll"));
    if (!base)
        return nullptr;
    const auto *headers = reinterpret_cast<const IMAGE_NT_HEADERS *>(
        base + reinterpret_cast<const IMAGE_DOS_HEADER *>(base)->e_lfanew);
    const IMAGE_DATA_DIRECTORY &imports = headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    for (auto *library = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR *>(base + imports.VirtualAddress);
         library->Name != 0; ++library) {
        auto *slot = reinterpret_cast<IMAGE_THUNK_DATA *>(base + library->FirstThunk);
        for (auto *entry = reinterpret_cast<const IMAGE_THUNK_DATA *>(base + library->OriginalFirstThunk);
             entry->u1.AddressOfData != 0; ++entry, ++slot) {
            if (IMAGE_SNAP_BY_ORDINAL(entry->u1.Ordinal))
                continue;
            const auto *named =
                reinterpret_cast<const IMAGE_IMPORT_BY_NAME *>(base + entry->u1.AddressOfData);
            if (std::strcmp(reinterpret_cast<const char *>(named->Name), "WriteFile") == 0)
                return &slot->u1.Function;
        }
    }
    return nullptr;
}

void setSlot(ULONG_PTR *slot, ULONG_PTR function)
{
    DWORD protection = 0;
    VirtualProtect(slot, sizeof(*slot), PAGE_READWRITE, &protection);
    *slot = function;
    VirtualProtect(slot, sizeof(*slot), protection, &protection);
}

}  // namespace

bool FileSizeLimit::isSupported()
{
    return qtCoreWriteFileSlot() != nullptr;
}

FileSizeLimit::FileSizeLimit(qint64 bytes)
{
    ULONG_PTR *slot = qtCoreWriteFileSlot();
    if (!slot)
        return;
    systemWriteFile = reinterpret_cast<decltype(&WriteFile)>(*slot);  // NOLINT(performance-no-int-to-ptr)
    m_oldCurrent = quint64(*slot);
    limitBytes = bytes;
    setSlot(slot, reinterpret_cast<ULONG_PTR>(&writeFileWithinLimit));
}

FileSizeLimit::~FileSizeLimit()
{
    limitBytes = -1;
    if (ULONG_PTR *slot = qtCoreWriteFileSlot(); slot && m_oldCurrent != 0)
        setSlot(slot, ULONG_PTR(m_oldCurrent));
}
#else
bool FileSizeLimit::isSupported()
{
    return false;
}

FileSizeLimit::FileSizeLimit(qint64) {}

FileSizeLimit::~FileSizeLimit() = default;
#endif
