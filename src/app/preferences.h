#pragma once
// The tool's own preferences (the last port used), kept in a small per-user file. The controller's
// settings files are not touched here.
#include <QString>

class Preferences {
public:
    // file: where the preferences live; empty keeps nothing (tests, tools).
    explicit Preferences(QString file) : m_file(std::move(file)) {}

    // The user's preferences file (~/.config/ZENT/progzent.conf).
    static QString userFile();

    QString lastPort() const;
    void setLastPort(const QString &name);

private:
    QString m_file;
};
