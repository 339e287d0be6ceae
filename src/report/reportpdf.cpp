#include "report/reportpdf.h"

#include "report/reportpages.h"
#include "backup/reporttexts.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>

namespace zent {

namespace {

constexpr int Resolution = 300;
constexpr qreal MarginMm = 15;
constexpr int BodyPoints = 9;

QFont reportFont(int points)
{
    QFont font;
    // Families with Cyrillic: DejaVu Sans on Linux, Arial on Windows.
    font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Arial")});
    font.setPointSize(points);
    // No ligatures: the PDF's text would carry "ﬁ" for "fi", and a key copied out of it or found
    // by a search would not match ("update.firmware").
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

}  // namespace

QByteArray reportPdf(const StationReport &report)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(Resolution);
    writer.setTitle(ReportTexts::Title);
    writer.setCreator(QStringLiteral("ПрогЗЕНТ1"));
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(MarginMm, MarginMm, MarginMm, MarginMm),
                                     QPageLayout::Millimeter));

    QTextDocument document;
    document.documentLayout()->setPaintDevice(&writer);
    document.setDefaultFont(reportFont(BodyPoints));

    QPainter painter(&writer);
    const QRectF page = writer.pageLayout()
                            .paintRectPixels(Resolution)
                            .translated(-writer.pageLayout().paintRectPixels(Resolution).topLeft());
    const QFont footerFont = reportFont(BodyPoints - 1);
    const qreal footerHeight = 2.5 * QFontMetricsF(footerFont, &writer).height();
    const QSizeF body(page.width(), page.height() - footerHeight);
    // The layout breaks the text into pages of this size; a table row that does not fit moves to
    // the next page whole, and a table's head rows are repeated there.
    layOutReport(document, report, body);
    const int pages = document.pageCount();
    for (int index = 0; index < pages; ++index) {
        if (index > 0)
            writer.newPage();
        painter.save();
        painter.translate(0, -body.height() * index);
        const QRectF shown(0, body.height() * index, body.width(), body.height());
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = shown;
        painter.setClipRect(shown);
        document.documentLayout()->draw(&painter, context);
        painter.restore();
        painter.setFont(footerFont);
        painter.drawText(QRectF(0, body.height(), body.width(), footerHeight),
                         Qt::AlignRight | Qt::AlignBottom, ReportTexts::PageNumber.arg(index + 1).arg(pages));
    }
    painter.end();
    return bytes;
}

}  // namespace zent
