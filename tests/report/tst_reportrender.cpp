// The station report drawn: the HTML page (every caption and label, every text escaped), the PDF
// (A4 pages, more than one for all blocks, no row cut by a page's foot), and saving by the file's suffix,
// whole or not at all.
#include "backup/reportblocks.h"
#include "blocks/blockcatalogue.h"
#include "report/reportfile.h"
#include "report/reporthtml.h"
#include "report/reportpages.h"
#include "report/reportpdf.h"
#include "backup/stationreport.h"
#include "samplerows.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextLayout>
#include <QTest>
#include <QTextDocument>
#include <algorithm>

using namespace zent;

namespace {

// Draws a sample station report as HTML and as PDF, and saves it. sampleReport builds one report
// with the data rows ticked, the extra blocks included and a fixed time, and the tests pass it to
// the HTML writer, the PDF writer, the page layout or the file saver. Some tests change the
// finished report first, so that the drawing is tested apart from the building. The HTML is judged
// by its text or source, the PDF by its page objects, and the layout by where single lines fall in
// the document.
StationReport sampleReport()
{
    ReportInput input;
    input.rows = sampleRows();
    input.ticks.fill(true);
    // Entry 0 is no data block; the report's sources start at entry 1.
    input.ticks[0] = false;
    for (const zent::BlockRecord *record : zent::extraRecords()) {
        input.extraBlocks << record->id;
        input.extras.insert(record->id, record->sample);
    }
    input.version = QStringLiteral("ZENT-1 v3.07");
    input.port = QStringLiteral("demo");
    input.made = QDateTime(QDate(2027, 1, 3), QTime(10, 20, 30));
    return buildStationReport(input);
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class TestReportRender : public QObject {
    Q_OBJECT
private slots:
    void html_holdsTheHeadingEveryCaptionAndEveryLabel()
    {
        QTextDocument page;
        // Loading the page into a text document drops the tags and turns entities back into
        // characters, so captions and labels compare as a reader sees them.
        page.setHtml(reportHtml(sampleReport()));
        const QString text = page.toPlainText();
        for (const QString &expected : {QStringLiteral("KNS-7"), QStringLiteral("ZENT-1 v3.07"),
                                        QStringLiteral("03.01.2027 10:20:30"), QStringLiteral("demo")})
            QVERIFY2(text.contains(expected), qPrintable(expected));
        for (const ReportBlockSource &source : reportBlockSources()) {
            QVERIFY2(text.contains(source.caption), qPrintable(source.caption));
            for (const zent::FieldDescription &field : source.fields)
                QVERIFY2(text.contains(field.label), qPrintable(field.label));
        }
        QVERIFY(!text.contains(QStringLiteral("zent-pass")));
    }

    void html_escapesEveryTextItShows()
    {
        StationReport report = sampleReport();
        report.station = QStringLiteral("<img src=x onerror=alert(1)>&");
        // The closing tag comes first: unescaped it would end the table cell and let the rest
        // stand as markup.
        report.blocks.first().fields.first().value = QStringLiteral("</td><script>x</script>");
        const QString html = reportHtml(report);
        QVERIFY(!html.contains(QStringLiteral("<img")));
        QVERIFY(!html.contains(QStringLiteral("<script")));
        // The text must still be shown, in escaped form; leaving it out would satisfy the two
        // checks above.
        QVERIFY(html.contains(QStringLiteral("&lt;img src=x onerror=alert(1)&gt;&amp;")));
        QVERIFY(html.contains(QStringLiteral("&lt;/td&gt;&lt;script&gt;")));
    }

    void pdf_isA4PagesWithTheirNumbers()
    {
        const QByteArray pdf = reportPdf(sampleReport());
        QVERIFY(pdf.startsWith("%PDF-"));
        // A4 in points is 595 × 842; every block's fields take more than one page, each numbered.
        const QString text = QString::fromLatin1(pdf);
        // The blank after Page keeps the page tree's own /Type /Pages from being counted. Latin-1
        // gave one character for each byte, so the binary parts of the PDF do not upset the
        // search.
        const qsizetype pages = text.count(QRegularExpression(QStringLiteral("/Type /Page\\s")));
        QVERIFY2(pages > 1, qPrintable(QString::number(pages)));
        QCOMPARE(
            text.count(QRegularExpression(QStringLiteral("/MediaBox \\[0 0 595(\\.0+)? 842(\\.0+)?\\]"))),
            pages);
    }

    // A row of ten lines, moved down a line at a time over the foot of a page by the lines of a
    // value above it, lies on one page wherever it falls; the rows around it stay.
    void pages_cutNoRowInTwo_data()
    {
        QTest::addColumn<int>("linesAbove");
        // Steps of 3 from 0 to 39 move the ten-line row by less than its own height, so its
        // passage over a page's foot is not missed.
        for (int lines = 0; lines < 40; lines += 3)
            QTest::addRow("%d lines above", lines) << lines;
    }
    void pages_cutNoRowInTwo()
    {
        QFETCH(int, linesAbove);
        constexpr qreal PageHeight = 500;
        StationReport report = sampleReport();
        zent::ReportBlock &widest = *std::max_element(
            report.blocks.begin(), report.blocks.end(),
            [](const auto &left, const auto &right) { return left.fields.size() < right.fields.size(); });
        QVERIFY(widest.fields.size() > 20);
        report.blocks.first().fields.first().value = QStringLiteral("x\n").repeated(linesAbove);
        QStringList tall;
        for (int line = 0; line < 10; ++line)
            tall << QStringLiteral("tall %1").arg(line);
        widest.fields[20].value = tall.join(QLatin1Char('\n'));

        QTextDocument document;
        zent::layOutReport(document, report, QSizeF(400, PageHeight));
        QList<int> pages;
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            if (!block.text().startsWith(QStringLiteral("tall ")))
                continue;
            const qreal top = document.documentLayout()->blockBoundingRect(block).top();
            // The value may be laid out as ten text blocks or as one with ten lines; going through
            // the lines handles both. A line's rectangle is relative to its block, hence the added
            // top. The 1 taken off keeps a line that ends exactly at 500 on page 0, as 499 / 500
            // gives 0.
            for (int line = 0; line < block.layout()->lineCount(); ++line)
                pages << int((top + block.layout()->lineAt(line).rect().bottom() - 1) / PageHeight);
        }
        // All ten lines must be found before first and last are asked for, since both need a list
        // that is not empty.
        QCOMPARE(pages.size(), tall.size());
        // The lines run downwards, so equal first and last pages mean that those between lie there
        // too.
        QCOMPARE(pages.first(), pages.last());
        const QString text = document.toPlainText();
        QVERIFY(text.contains(widest.fields[19].label));
        QVERIFY(text.contains(widest.fields[21].label));
    }

    void format_isTakenFromTheSuffix_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("format");  // -1: none
        QTest::newRow("pdf") << "station.pdf" << int(ReportFormat::Pdf);
        QTest::newRow("PDF in capitals") << "STATION.PDF" << int(ReportFormat::Pdf);
        QTest::newRow("html") << "station.html" << int(ReportFormat::Html);
        QTest::newRow("htm") << "station.htm" << int(ReportFormat::Html);
        QTest::newRow("text") << "station.txt" << -1;
        QTest::newRow("no point") << "stationpdf" << -1;
        QTest::newRow("no suffix") << "station" << -1;
    }
    void format_isTakenFromTheSuffix()
    {
        QFETCH(QString, name);
        QFETCH(int, format);
        const std::optional<ReportFormat> found = reportFormat(name);
        QCOMPARE(found ? int(*found) : -1, format);
    }

    void save_writesTheFormatTheNameAsks_andRefusesAnother()
    {
        QTemporaryDir dir;
        QString error;
        const QString pdf = dir.filePath(QStringLiteral("station.pdf"));
        const QString html = dir.filePath(QStringLiteral("station.html"));
        QVERIFY2(saveReport(sampleReport(), pdf, &error), qPrintable(error));
        QVERIFY2(saveReport(sampleReport(), html, &error), qPrintable(error));
        QVERIFY(contents(pdf).startsWith("%PDF-"));
        QVERIFY(contents(html).startsWith("<!DOCTYPE html>"));
        QVERIFY(QString::fromUtf8(contents(html)).contains(QStringLiteral("Юстировка")));

        // Cleared so that a text found later comes from the refused save.
        error.clear();
        QVERIFY(!saveReport(sampleReport(), dir.filePath(QStringLiteral("station.txt")), &error));
        QVERIFY(!error.isEmpty());
        // The suffix is accepted but the folder does not exist, so this fails at the file and not
        // at the format.
        QVERIFY(!saveReport(sampleReport(), dir.filePath(QStringLiteral("missing/station.pdf")), &error));
        // Hidden files are counted too, so a temporary or half-written file left by a refused save
        // would raise the count above the two good ones.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
    }
};

int main(int argc, char *argv[])
{
    // Fonts and text layout need a GUI application but no widgets. It is created before the test
    // object and so outlives it.
    QGuiApplication app(argc, argv);
    TestReportRender test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_reportrender.moc"
