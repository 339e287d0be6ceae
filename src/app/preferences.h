#pragma once
// The tool's own preferences (the last port used, the network ports used recently, the window's place,
// the last folder of a file dialog, reading at «Пуск»), kept in a small per-user file. The controller's
// settings files are not touched here.
#include <QRect>
#include <QString>
#include <QStringList>
#include <optional>

class Preferences {
public:
    // file: where the preferences live; empty keeps nothing (tests, tools).
    explicit Preferences(QString file) : m_file(std::move(file)) {}

    // The user's preferences file (~/.config/ZENT/progzent.conf).
    static QString userFile();

    QString lastPort() const;
    void setLastPort(const QString &name);
    // The network ports used last, the latest first, at most RecentNetworkPortCount.
    static constexpr int RecentNetworkPortCount = 8;
    QStringList recentNetworkPorts() const;
    void addRecentNetworkPort(const QString &name);

    // The window's place and size when last closed (not maximized), and whether it was maximized.
    struct WindowPlace {
        QRect geometry;
        bool maximized = false;
    };
    std::optional<WindowPlace> windowPlace() const;
    void setWindowPlace(const WindowPlace &place);
    // The folder a file was last chosen in; empty when none was.
    QString lastFolder() const;
    void setLastFolder(const QString &folder);
    // Whether «Пуск» reads what the shown tab shows.
    bool readOnStart() const;
    void setReadOnStart(bool on);

private:
    QString m_file;
};
