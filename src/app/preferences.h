#pragma once
// The tool's own preferences (the last port used, the network ports used recently), kept in a small per-user
// file. The controller's settings files are not touched here.
#include <QString>
#include <QStringList>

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

private:
    QString m_file;
};
