/*
 * On Windows the constructor picks a unique pipe name and starts a thread in serve(), which makes
 * one pipe instance after another and fills each until its reader leaves. The destructor sets
 * m_stop, opens the pipe itself so that a blocked ConnectNamedPipe returns, and joins the thread.
 * Elsewhere the path alone is enough and no thread runs.
 */
#include "endlesssource.h"

#ifdef Q_OS_WIN
#include <QUuid>
#include <qt_windows.h>
#include <vector>

EndlessSource::EndlessSource()
    : m_path(QStringLiteral("\\\\.\\pipe\\zent-endless-%1").arg(QUuid::createUuid().toString(QUuid::Id128)))
{
    m_server = std::thread([this] { serve(); });
}

EndlessSource::~EndlessSource()
{
    m_stop = true;
    // Wakes a server waiting for its next reader; the pipe may be between two instances.
    for (int attempt = 0; attempt < 200; ++attempt) {
        const HANDLE reader = CreateFileW(reinterpret_cast<const wchar_t *>(m_path.utf16()), GENERIC_READ, 0,
                                          nullptr, OPEN_EXISTING, 0, nullptr);
        if (reader != INVALID_HANDLE_VALUE) {
            CloseHandle(reader);
            break;
        }
        Sleep(10);
    }
    m_server.join();
}

void EndlessSource::serve()
{
    const std::vector<char> zeros(16 * 1024, '\0');
    while (!m_stop) {
        // Any number of instances: a reader that looks at the path before it opens it takes one.
        const HANDLE pipe = CreateNamedPipeW(reinterpret_cast<const wchar_t *>(m_path.utf16()),
                                             PIPE_ACCESS_OUTBOUND, PIPE_TYPE_BYTE | PIPE_WAIT,
                                             PIPE_UNLIMITED_INSTANCES, DWORD(zeros.size()), 0, 0, nullptr);
        if (pipe == INVALID_HANDLE_VALUE)
            return;
        // A reader can open the pipe between its creation and this call; ConnectNamedPipe then
        // fails with ERROR_PIPE_CONNECTED, which counts as connected too.
        const bool connected = ConnectNamedPipe(pipe, nullptr) || GetLastError() == ERROR_PIPE_CONNECTED;
        DWORD written = 0;
        // A reader that closes its end makes WriteFile fail, which ends the loop.
        while (connected && !m_stop
               && WriteFile(pipe, zeros.data(), DWORD(zeros.size()), &written, nullptr)) {
        }
        DisconnectNamedPipe(pipe);
        CloseHandle(pipe);
    }
}

#else

EndlessSource::EndlessSource() : m_path(QStringLiteral("/dev/zero")) {}

EndlessSource::~EndlessSource() = default;

#endif
