#pragma once
// Notices a settings file played as the controller ("file:PATH") being changed by another program
// (an editor, progzent-cli, a second window): which of its blocks now hold other texts than before.
// What this program writes into the file itself is not news: every write command that goes out
// marks its block as the program's own until the file is seen changed there (a write the file
// port refused, or one that left the text as it was, keeps its mark until the next change of that
// block, which then goes unnoticed, or until the watch ends).
#include "blocks/blockrecord.h"

#include <QFileSystemWatcher>
#include <QObject>
#include <QSet>
#include <QString>
#include <QTimer>
#include <array>
#include <optional>

class SettingsFileWatch : public QObject {
    Q_OBJECT
public:
    explicit SettingsFileWatch(QObject *parent = nullptr);

    // Watches the file at path from now on; an empty path watches nothing.
    void watch(const QString &path);
    // A command written to the port (its text from "!" on): a write's block is changed by us.
    void commandWritten(const QString &command);
    // Looks at the file now (the watcher calls it once the file has stopped changing).
    void lookAtFile();

    // Another program's one change may come as several saves (the phone block is written slot by
    // slot): the file is looked at once this long after the last of them.
    static constexpr int SettleMs = 250;

signals:
    // Blocks another program changed, added or took out of the file.
    void changedElsewhere(const QList<zent::BlockId> &blocks);

private:
    using Texts = std::array<std::optional<QString>, zent::BlockCount>;
    Texts readTexts() const;

    void onFileChanged();

    QFileSystemWatcher m_watcher;
    QTimer m_settle;
    QString m_path;
    Texts m_texts;
    QSet<zent::BlockId> m_ownWrites;
};
