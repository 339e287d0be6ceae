#pragma once
// Keeps Qt from looking for plugins from its making until just after a window's first paint.
//
// Qt asks every image-format plugin whether it reads a picture before its own reader does, and
// the Fusion style draws each group box frame from a PNG of its own: the first paint of the
// settings page loaded the SVG, GIF, JPEG and ICO plugins and their libraries (20 ms and 1.2 MiB)
// to read pictures Qt reads by itself. The platform plugins and the style are in place before;
// anything asked for later (a file dialog's icons) finds its plugins as usual.
#include <QObject>
#include <QStringList>

class QWidget;

class PluginsAfterFirstPaint : public QObject {
public:
    // Makes the application's style first, as it may come from a plugin.
    PluginsAfterFirstPaint();
    ~PluginsAfterFirstPaint() override;
    PluginsAfterFirstPaint(const PluginsAfterFirstPaint &) = delete;
    PluginsAfterFirstPaint &operator=(const PluginsAfterFirstPaint &) = delete;

    // The plugin folders come back once window's first paint is done.
    void releaseAfterFirstPaintOf(QWidget &window);
    bool holding() const { return m_holding; }

private:
    void release();

    QStringList m_paths;
    bool m_holding = false;
};
