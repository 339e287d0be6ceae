/*
 * Selects map events on the root window and matches each mapped window to a process by its pid
 * property. Events arrive only from the selection on, so the watcher must exist before the watched
 * program maps its window. mappedWithin empties the event queue, then sleeps on the socket for the
 * rest of its slice.
 */
#include "mapwatcher.h"

#include <QElapsedTimer>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <xcb/xcb.h>

MapWatcher::MapWatcher()
{
    int screenNumber = 0;
    xcb_connection_t *connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection)) {
        // Even a failed connection has to be released; m_connection stays null.
        xcb_disconnect(connection);
        return;
    }
    m_connection = connection;
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&screens);
    // Substructure notify on the root window: a MapNotify for every top-level window mapped.
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, screens.data->root, XCB_CW_EVENT_MASK, &mask);
    static const char name[] = "_NET_WM_PID";
    // The 0 has the server create the atom if no client has named it yet.
    xcb_intern_atom_reply_t *atom = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr);
    if (atom) {
        m_pidAtom = atom->atom;
        std::free(atom);
    }
    xcb_flush(connection);
}

MapWatcher::~MapWatcher()
{
    if (m_connection)
        xcb_disconnect(m_connection);
}

qint64 MapWatcher::windowPid(quint32 window)
{
    xcb_get_property_reply_t *reply = xcb_get_property_reply(
        m_connection, xcb_get_property(m_connection, 0, window, m_pidAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr);
    if (!reply)
        return -1;
    qint64 pid = -1;
    // A missing or oddly shaped property leaves -1, which matches no process.
    if (reply->format == 32 && xcb_get_property_value_length(reply) == 4)
        pid = *static_cast<const uint32_t *>(xcb_get_property_value(reply));
    std::free(reply);
    return pid;
}

bool MapWatcher::mappedWithin(qint64 pid, int sliceMs)
{
    if (!m_connection)
        return false;
    QElapsedTimer clock;
    clock.start();
    while (true) {
        // Events can already be queued inside xcb, read while waiting for a property reply;
        // polling the socket would not report those.
        while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection)) {
            // The top bit only marks events sent by another client.
            const bool map = (event->response_type & 0x7F) == XCB_MAP_NOTIFY;
            const quint32 window = map ? reinterpret_cast<xcb_map_notify_event_t *>(event)->window : 0;
            std::free(event);
            // Windows of earlier processes (or of the desktop) are passed over.
            if (map && windowPid(window) == pid)
                return true;
        }
        // After 30 ms of a 100 ms slice, poll waits at most 70.
        const qint64 left = sliceMs - clock.elapsed();
        if (left <= 0 || xcb_connection_has_error(m_connection))
            return false;
        pollfd fd{xcb_get_file_descriptor(m_connection), POLLIN, 0};
        ::poll(&fd, 1, int(left));
    }
}
