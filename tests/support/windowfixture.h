#pragma once
// The real window on a fake port, with message boxes and file dialogs recorded instead of shown.
#include "app/mainwindow.h"
#include "backup/blockfields.h"
#include "findwidget.h"
#include "fakeportio.h"
#include "link/colorref.h"

#include <QHash>
#include <QStringList>
#include <memory>

class LogView;

class WindowFixture {
public:
    // preferencesFile: where the window remembers its last port (empty: nowhere).
    explicit WindowFixture(const QString &preferencesFile = {});

    MainWindow &window() { return *m_window; }
    FakePortIo &port() { return *m_port; }

    // Finds a widget of the window by its form name; fails the test when there is none.
    template <typename T>
    T *widget(const QString &name)
    {
        if (T *w = m_window->findChild<T *>(name))
            return w;
        // The pages are built when first shown; a test may look at one before.
        m_window->buildAllPages();
        return findWidget<T>(*m_window, name);
    }

    // Types the port name and presses "Пуск"; the fake port opens.
    void start(const QString &portName = QStringLiteral("/dev/ttyFAKE0"));
    // Delivers an answer line as the controller sends it: text, its checksum and LF.
    void answer(const QString &answerText);
    // Delivers raw text and lets the 500 ms framing step run at once.
    void receive(const QByteArray &bytes);
    // The command lines the tool sent since the last call, checksum and LF removed; commands still
    // waiting behind an unanswered one are let out first.
    QStringList sentCommands();

    LogView &log();
    QString lastLog() const;
    zent::ColorRef lastLogColor() const;
    QStringList logLines() const;

    // The port names the system offers; the port box looks at them when its watcher refreshes.
    QStringList ports;
    // What the system says of a port, by name; none for a port not named here.
    QHash<QString, QString> portDescriptions;

    // Texts of the message boxes shown, and whether each came with the error sound.
    QStringList messages;
    QList<bool> beeps;
    // The kind of each box, in order.
    QList<BoxKind> boxKinds;
    // What the file dialogs answer next.
    QString nextFile;
    // The yes/no questions asked, and the answer the next ones get.
    QStringList questions;
    bool confirmAnswer = true;
    // Folders and files the window asked the desktop to open.
    QList<QUrl> openedUrls;
    // What each compare view would have shown.
    QList<QList<zent::BlockDifference>> shownDifferences;
    // What the last compare view's «Сохранить…» would do.
    std::function<void()> saveDifferences;

private:
    FakePortIo *m_port;
    std::unique_ptr<MainWindow> m_window;
};
