// zent-shot: starts the window against an in-process simulator, connects, optionally shows a tab
// and clicks buttons, waits, and saves a picture of the window. Used for the README's demo on a
// machine without a display and for looking at each tab.
#include "app/mainwindow.h"
#include "app/windowlayout.h"
#include "backup/compareview.h"
#include "simcontroller.h"
#include "simpty.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCommandLineParser>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QLibraryInfo>
#include <QMouseEvent>
#include <QTabWidget>
#include <QTextStream>
#include <QTranslator>

using namespace zent;

namespace {

// Runs the event loop for at least this long. The simulator's pseudo-terminal shares this thread
// with the widgets, so a plain sleep would stop both: its notifier and timers fire only while
// events are processed.
void waitMs(int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
}

}  // namespace

// The order matters: the pseudo-terminal must be open before its path can be given to the window,
// and the clicks, selections, wait and hover build up the state that the last step captures.
// Returns 1 when the pseudo-terminal cannot be opened or the picture cannot be saved, otherwise 0.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTranslator qtTranslator;
    // Supplies Qt's own texts, such as standard button captions, in Russian. If the file cannot be
    // loaded, the run goes on with Qt's built-in English.
    if (qtTranslator.load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTranslator);

    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption out(QStringLiteral("out"), QStringLiteral("PNG file to write."),
                                 QStringLiteral("file"), QStringLiteral("progzent.png"));
    const QCommandLineOption tab(QStringLiteral("tab"), QStringLiteral("Tab index to show."),
                                 QStringLiteral("index"), QStringLiteral("0"));
    const QCommandLineOption click(QStringLiteral("click"),
                                   QStringLiteral("Button to click after connecting, or a field to "
                                                  "fill (name=text); repeatable, done in order."),
                                   QStringLiteral("name"));
    const QCommandLineOption compareOut(QStringLiteral("compare-out"),
                                        QStringLiteral("PNG file for the compare view, if one opens."),
                                        QStringLiteral("file"));
    const QCommandLineOption wait(QStringLiteral("wait"),
                                  QStringLiteral("Seconds to run before the picture."),
                                  QStringLiteral("seconds"), QStringLiteral("3"));
    const QCommandLineOption pace(QStringLiteral("pace"),
                                  QStringLiteral("Pace the simulator at this baud rate."),
                                  QStringLiteral("baud"));
    const QCommandLineOption hover(QStringLiteral("hover"),
                                   QStringLiteral("Widget to move the mouse over before the picture, at a "
                                                  "fraction of its width (name:0.8)."),
                                   QStringLiteral("name:fraction"));
    const QCommandLineOption select(
        QStringLiteral("select"),
        QStringLiteral("Combo box to set to an item after the clicks (name:index, "
                       "repeatable)."),
        QStringLiteral("name:index"));
    const QCommandLineOption file(QStringLiteral("file"),
                                  QStringLiteral("Path every file dialog answers (e.g. a CSV to record to)."),
                                  QStringLiteral("path"));
    const QCommandLineOption port(
        QStringLiteral("port"), QStringLiteral("Port to open instead of the simulator's (demo, file:PATH)."),
        QStringLiteral("name"));
    parser.addOptions({out, tab, click, select, wait, hover, pace, file, compareOut, port});
    // Exits right here for --help or an unknown option, before a pseudo-terminal or window exists.
    parser.process(app);

    SimController sim;
    // Keeps a reference to sim, so it is declared after it; the window comes later still and is
    // therefore destroyed first.
    SimPty pty(sim);
    QString error;
    if (!pty.open(&error)) {
        QTextStream(stderr) << "zent-shot: " << error << '\n';
        return 1;
    }
    // Without --pace the value is empty and toInt gives 0; SimPty passes bytes on unpaced at a
    // baud of 0 or less.
    pty.setPacingBaud(parser.value(pace).toInt());
    // These stand in for dialogs that would wait for a person, and are filled in before the window
    // is constructed with them.
    UiHooks hooks;
    hooks.dialogs.message = [](const QString &text, BoxKind) {
        QTextStream(stderr) << "message: " << text << '\n';
    };
    hooks.dialogs.question = [](const QString &text) {
        QTextStream(stderr) << "question, answered yes: " << text << '\n';
        return true;
    };
    if (parser.isSet(file))
        hooks.dialogs.fileChooser = [path = parser.value(file)](FileDialogKind) { return path; };
    const QString compareFile = parser.value(compareOut);
    // The view lives only for this call: 300 ms of events let it lay out and paint before it is
    // grabbed. Without --compare-out it is still shown, but nothing is written. The file name is
    // captured by value.
    hooks.showDifferences = [compareFile](const QList<BlockDifference> &blocks,
                                          const std::function<void()> &saveReport) {
        CompareView view(blocks, saveReport);
        view.show();
        waitMs(300);
        if (!compareFile.isEmpty() && view.grab().save(compareFile))
            QTextStream(stdout) << "saved " << compareFile << '\n';
    };
    MainWindow window(nullptr, hooks);
    // As the program places it: fitted to the screen (at a large scale, smaller than its own size).
    WindowLayout::placeOnScreen(window);
    window.show();
    // Sets the edit text rather than an index, so the path need not be among the listed items.
    window.findChild<QComboBox *>(QStringLiteral("ComboBox1"))
        ->setEditText(parser.isSet(port) ? parser.value(port) : pty.slavePath());
    window.findChild<QAbstractButton *>(QStringLiteral("Button1"))->click();
    // Sent once, after the click, because the automatic repeat of the query is not switched on
    // here. With --port the window talks to something else, so the simulator stays quiet.
    if (!parser.isSet(port))
        pty.sendAtGmm();
    // Wait for the handshake's version answer, so that a click's answer does not share its buffer.
    auto *version = window.findChild<QLabel *>(QStringLiteral("Label44"));
    QElapsedTimer clock;
    clock.start();
    // Gives up after five seconds and carries on, so a failed connection can still be pictured.
    while (version->text().isEmpty() && clock.elapsed() < 5000)
        waitMs(50);
    waitMs(600);
    window.findChild<QTabWidget *>(QStringLiteral("PageControl1"))
        ->setCurrentIndex(parser.value(tab).toInt());
    for (const QString &name : parser.values(click)) {
        // Only the first "=" separates name from text: "Edit1=a=b" puts "a=b" into Edit1. Filling
        // a field needs no answer from the simulator, so it skips the pause below.
        if (name.contains(QLatin1Char('='))) {
            if (auto *field = window.findChild<QLineEdit *>(name.section(QLatin1Char('='), 0, 0)))
                field->setText(name.section(QLatin1Char('='), 1));
            continue;
        }
        // The search covers the whole widget tree, so a button on a tab that is not showing is
        // found too; an unknown name is passed over. The pause lets an answer arrive before the
        // next click.
        if (auto *button = window.findChild<QAbstractButton *>(name))
            button->click();
        waitMs(1200);
    }
    for (const QString &choice : parser.values(select)) {
        const QStringList target = choice.split(QLatin1Char(':'));
        // "name:2" picks the third item; with no index given, the empty text converts to 0 and
        // picks the first.
        if (auto *combo = window.findChild<QComboBox *>(target.first()))
            combo->setCurrentIndex(target.value(1).toInt());
    }
    // Read as a double, so fractions work: 0.5 waits 500 ms.
    waitMs(int(parser.value(wait).toDouble() * 1000));
    if (parser.isSet(hover)) {
        const QStringList target = parser.value(hover).split(QLatin1Char(':'));
        if (auto *widget = window.findChild<QWidget *>(target.first())) {
            // For a widget 200 pixels wide, "name:0.8" gives x = 160 and a bare "name" gives 100;
            // y is always half the height.
            const QPointF at(widget->width() * target.value(1, QStringLiteral("0.5")).toDouble(),
                             widget->height() / 2.0);
            // Delivered straight to the widget, so no real pointer is needed. sendEvent returns
            // after the event is handled and does not take ownership, which is why it can live on
            // the stack.
            QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                             Qt::NoModifier);
            QApplication::sendEvent(widget, &move);
            waitMs(100);
        }
    }
    // grab renders the widget itself, not the screen, and save picks the image format from the
    // file's suffix.
    if (!window.grab().save(parser.value(out))) {
        QTextStream(stderr) << "zent-shot: cannot write " << parser.value(out) << '\n';
        return 1;
    }
    QTextStream(stdout) << "saved " << parser.value(out) << '\n';
    return 0;
}
