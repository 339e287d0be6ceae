// Start-up: from process start to the main window shown on screen, and peak memory. With --phases
// it also times the parts of start-up one by one: the font database, the serial port list, the
// window's construction, each page's construction, and showing the window.
#include "app/tform1.h"
#include "backup/backuppage.h"
#include "benchsupport.h"
#include "channels/channelspage.h"
#include "pumps/koralkpage.h"
#include "pumps/koralpcpage.h"
#include "settings/settingspage.h"
#include "update/updatepage.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QTimer>
#include <QTranslator>
#include <QWindow>
#include <functional>
#include <memory>

namespace {

double timedMs(const std::function<void()> &step)
{
    QElapsedTimer clock;
    clock.start();
    step();
    return double(clock.nsecsElapsed()) / 1e6;
}

// Builds each page once more on its own, with the window as its host and its engines. The styles
// and fonts are warm by now, so this is the pages' own cost.
void reportPages(TForm1 &form)
{
    const std::pair<const char *, std::function<QWidget *()>> pages[] = {
        {"Настройка", [&] { return new SettingsPage(form, form.phoneChain()); }},
        {"Каналы", [&] { return new ChannelsPage(form); }},
        {"КОРАЛ-К", [&] { return new KoralKPage(form); }},
        {"КОРАЛ-ПЧ", [&] { return new KoralPcPage(form); }},
        {"Данные", [&] { return new BackupPage(form, form.bulkSession()); }},
        {"Обновление", [&] { return new UpdatePage(form); }},
    };
    for (const auto &entry : pages) {
        std::unique_ptr<QWidget> page;
        const auto &make = entry.second;
        const double ms = timedMs([&] { page.reset(make()); });
        report(QStringLiteral("  page %1 built again").arg(QString::fromUtf8(entry.first)), ms,
               QStringLiteral("ms"));
    }
}

}  // namespace

int main(int argc, char *argv[])
{
    const double atMain = processAgeMs();
    const bool phases = argc > 1 && qstrcmp(argv[1], "--phases") == 0;
    std::unique_ptr<QApplication> app;
    const double appMs = timedMs([&] { app = std::make_unique<QApplication>(argc, argv); });
    QTranslator qtTranslator;
    const double translatorMs = timedMs([&] {
        if (qtTranslator.load(QStringLiteral("qtbase_ru"),
                              QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QApplication::installTranslator(&qtTranslator);
    });
    double fontsMs = 0;
    double portsMs = 0;
    if (phases) {
        // Done ahead here, so that the window's own figure below leaves them out.
        fontsMs = timedMs([] { QFontDatabase::families(); });
        portsMs = timedMs([] { TForm1::EnumComPorts(); });
    }

    UiHooks hooks;
    hooks.message = [](const QString &, bool) {};
    std::unique_ptr<TForm1> form;
    const double formMs = timedMs([&] { form = std::make_unique<TForm1>(nullptr, hooks); });
    QElapsedTimer showClock;
    showClock.start();
    form->show();
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, app.get(), [&] {
        if (!form->windowHandle() || !form->windowHandle()->isExposed())
            return;
        poll.stop();
        const double shownAt = processAgeMs();
        reportLoad();
        report(QStringLiteral("start-up to window shown"), shownAt, QStringLiteral("ms"));
        report(QStringLiteral("CPU time used by then"), cpuTimeMs(), QStringLiteral("ms"));
        report(QStringLiteral("peak memory"), peakMemoryMiB(), QStringLiteral("MiB"));
        if (phases) {
            report(QStringLiteral("  process start to main()"), atMain, QStringLiteral("ms"));
            report(QStringLiteral("  QApplication"), appMs, QStringLiteral("ms"));
            report(QStringLiteral("  translator"), translatorMs, QStringLiteral("ms"));
            report(QStringLiteral("  font database"), fontsMs, QStringLiteral("ms"));
            report(QStringLiteral("  serial port list"), portsMs, QStringLiteral("ms"));
            report(QStringLiteral("  window built (fonts and ports done before)"), formMs,
                   QStringLiteral("ms"));
            report(QStringLiteral("  show to exposed"), double(showClock.nsecsElapsed()) / 1e6,
                   QStringLiteral("ms"));
            reportPages(*form);
        }
        QApplication::quit();
    });
    poll.start(1);
    const int code = QApplication::exec();
    form.reset();
    return code;
}
