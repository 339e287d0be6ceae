#pragma once
// Watches the X server, as a client of its own, for the map of a process's top-level window: how
// bench_startup sees a program's window appear without a line of code in the program.
#include <QtGlobal>

struct xcb_connection_t;

class MapWatcher {
public:
    // Connects to the display in $DISPLAY and asks to hear of every window mapped on its screen.
    MapWatcher();
    ~MapWatcher();
    MapWatcher(const MapWatcher &) = delete;
    MapWatcher &operator=(const MapWatcher &) = delete;

    bool isConnected() const { return m_connection != nullptr; }
    // Waits until a window whose _NET_WM_PID is pid is mapped; false when that did not happen
    // within timeoutMs or alive() turned false meanwhile.
    template <typename Alive>
    bool waitForMap(qint64 pid, int timeoutMs, Alive alive)
    {
        for (int waited = 0; waited < timeoutMs; waited += SliceMs) {
            if (mappedWithin(pid, SliceMs))
                return true;
            if (!alive())
                return false;
        }
        return false;
    }

private:
    static constexpr int SliceMs = 100;
    // True when a window of pid was mapped before sliceMs passed.
    bool mappedWithin(qint64 pid, int sliceMs);
    qint64 windowPid(quint32 window);

    xcb_connection_t *m_connection = nullptr;
    quint32 m_pidAtom = 0;
};
