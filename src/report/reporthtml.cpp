/*
 * Builds the page as one string. reportHtml writes the head and style sheet, then the heading's
 * table, then one blockTable for each block in report order. A block's table is pieced together
 * from tableStart, tableHead and fieldRow, whose column counts have to agree. The layout code in
 * reportpages.cpp matches the laid-out tables to the report purely by position, so the heading has
 * to stay the first table and each field has to give exactly one body row.
 */
#include "report/reporthtml.h"

#include "backup/backuptexts.h"
#include "link/russianplural.h"
#include "backup/reporttexts.h"

namespace zent {

namespace {

// Families with Cyrillic: DejaVu Sans on Linux, Arial on Windows.
const QString FontFamilies = QStringLiteral("'DejaVu Sans', Arial, sans-serif");
// Used as the row's bgcolor attribute; the style sheet's tr.differs rule adds only the bold type.
const QString DiffersColor = QStringLiteral("#ffd7d7");

QString escaped(const QString &text)
{
    return text.toHtmlEscaped();
}

// The text is escaped here, but the attributes go in as they are and must begin with a space,
// being joined straight to the tag name. The three-argument arg() fills all places in one pass, so
// a "%1" inside a field's text stays as it is. For example, tag "td" with text "a<b" gives
// <td>a&lt;b</td>.
QString cell(const QString &tag, const QString &text, const QString &attributes = QString())
{
    return QStringLiteral("<%1%2>%3</%1>").arg(tag, attributes, escaped(text));
}

// The line lambda puts ReportTexts::Unknown in place of an empty value, so a row is never left
// blank. The comparison row is added only for a comparing report.
QString heading(const StationReport &report)
{
    const auto line = [](const QString &name, const QString &value) {
        return QStringLiteral("<tr>") + cell(QStringLiteral("th"), name, QStringLiteral(" align=\"left\""))
            + cell(QStringLiteral("td"), value.isEmpty() ? ReportTexts::Unknown : value)
            + QStringLiteral("</tr>\n");
    };
    QString html = QStringLiteral("<table class=\"heading\" cellspacing=\"0\" cellpadding=\"3\">\n");
    html += line(ReportTexts::Station, report.station);
    html += line(ReportTexts::Version, report.version);
    html += line(ReportTexts::Made, report.made.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")));
    html += line(ReportTexts::Port, report.port);
    if (report.isCompare()) {
        // Counts blocks, not fields; the count also picks the wording, as zero has a text of its
        // own.
        const qsizetype differing = report.differingCount();
        QString result = differing == 0
            ? ReportTexts::NothingDiffers
            : ReportTexts::DifferingBlocks.arg(countedNoun(differing, BackupTexts::Blocks));
        // Appended to either result, so a reader of a shortened report knows that equal fields
        // were left out even when nothing differs.
        if (report.differencesOnly)
            result += QStringLiteral("; ") + ReportTexts::DifferencesOnly.toLower();
        html += line(ReportTexts::ComparedWith,
                     (report.comparedWith.isEmpty() ? report.otherColumn : report.comparedWith)
                         + QStringLiteral(" (") + result + QLatin1Char(')'));
    }
    return html + QStringLiteral("</table>\n");
}

// The head of a block's table (the block's caption and the column names); it is repeated on every
// page the table runs on, so no caption is left alone at the foot of a page.
QString tableHead(const StationReport &report, const ReportBlock &block, int columns)
{
    // The caption cell must span exactly the columns of the rows below. arg() acts on the literal
    // alone, before the caption is joined on, so a percent sign in a caption is not taken for a
    // place to fill.
    QString html = QStringLiteral("<thead>\n<tr><th class=\"caption\" colspan=\"%1\">").arg(columns)
        + escaped(block.caption);
    if (block.differs)
        html += QStringLiteral(" <span class=\"mark\">") + ReportTexts::Differs + QStringLiteral("</span>");
    html += QStringLiteral("</th></tr>\n");
    // An unread block has no field rows, so its head is the caption row alone, without column
    // names.
    if (!block.read)
        return html + QStringLiteral("</thead>\n");
    html += QStringLiteral("<tr>");
    html += cell(QStringLiteral("th"), ReportTexts::FieldColumn, QStringLiteral(" width=\"36%\""));
    html += cell(QStringLiteral("th"), ReportTexts::ValueColumn);
    // Four columns mean that the other side's values are shown; the order here must match the
    // cells of fieldRow.
    if (columns == 4)
        html += cell(QStringLiteral("th"), report.otherColumn);
    html += cell(QStringLiteral("th"), ReportTexts::KeyColumn);
    return html + QStringLiteral("</tr>\n</thead>\n");
}

// Leaves the table element open: the caller adds the head and body and closes it.
QString tableStart(bool newPage)
{
    return QStringLiteral("<table class=\"fields\" width=\"100%\" cellspacing=\"0\" cellpadding=\"3\" "
                          "border=\"1\"%1>\n")
        .arg(newPage ? QStringLiteral(" style=\"page-break-before: always\"") : QString());
}

// The compare flag must be the one the head's column count was derived from, or the cells would
// shift against their headings.
QString fieldRow(bool compare, const ReportField &field)
{
    const QString row =
        field.differs ? QStringLiteral(" class=\"differs\" bgcolor=\"%1\"").arg(DiffersColor) : QString();
    QString html = QStringLiteral("<tr%1>").arg(row);
    // The word before the label marks a differing row even where colour is lost.
    html += cell(QStringLiteral("td"),
                 field.differs ? ReportTexts::Differs + QLatin1Char(' ') + field.label : field.label);
    html += cell(QStringLiteral("td"), field.value);
    if (compare)
        html += cell(QStringLiteral("td"), field.other);
    html += cell(QStringLiteral("td"), field.key, QStringLiteral(" class=\"key\""));
    return html + QStringLiteral("</tr>\n");
}

// A block as a table, cut into further tables before the rows in pageBreaks.
QString blockTable(const StationReport &report, qsizetype blockIndex, const ReportPageBreaks &pageBreaks)
{
    const ReportBlock &block = report.blocks.at(blockIndex);
    // Both conditions count: in a comparing report, a block that was not itself compared still
    // gets three columns.
    const bool compare = report.isCompare() && block.compared;
    const int columns = compare ? 4 : 3;
    // Built once, since every continuation table repeats the same head.
    const QString head = tableHead(report, block, columns);
    // A break at field 0 moves the whole table, caption included, to a new page. The loop below
    // therefore skips index 0, which would otherwise leave a table with a head and no rows.
    QString html = QStringLiteral("<p class=\"gap\">&nbsp;</p>\n")
        + tableStart(pageBreaks.contains({blockIndex, 0})) + head;
    if (!block.read) {
        // A block without readable fields can still be known to differ; the note then says so
        // instead of reporting it as not read.
        const QString note = block.differs ? ReportTexts::TextsDiffer : ReportTexts::NotRead;
        return html + QStringLiteral("<tbody><tr><td class=\"note\" colspan=\"%1\">").arg(columns)
            + escaped(note) + QStringLiteral("</td></tr></tbody></table>\n");
    }
    html += QStringLiteral("<tbody>\n");
    for (qsizetype index = 0; index < block.fields.size(); ++index) {
        // With eight fields and a break at field 5, rows 0 to 4 end one table and rows 5 to 7 fill
        // the next. The order of rows is unchanged, so places found in an earlier layout stay
        // valid.
        if (index > 0 && pageBreaks.contains({blockIndex, index}))
            html +=
                QStringLiteral("</tbody></table>\n") + tableStart(true) + head + QStringLiteral("<tbody>\n");
        html += fieldRow(compare, block.fields.at(index));
    }
    return html + QStringLiteral("</tbody></table>\n");
}

}  // namespace

// The result depends only on the arguments, which lets layOutReport call it again with a growing
// set of breaks.
QString reportHtml(const StationReport &report, const ReportPageBreaks &pageBreaks)
{
    QString html =
        QStringLiteral("<!DOCTYPE html>\n<html lang=\"ru\">\n<head>\n<meta charset=\"utf-8\">\n<title>");
    html += escaped(report.station.isEmpty() ? ReportTexts::Title
                                             : ReportTexts::Title + QStringLiteral(" — ") + report.station);
    // The font families are the only argument, so a percent sign followed by a digit must not be
    // added to these rules: arg() would treat it as a place to fill. The pre-wrap rule keeps the
    // line breaks of values that have several lines.
    html += QStringLiteral("</title>\n<style>\n"
                           "@page { size: A4; margin: 15mm; }\n"
                           "body { font-family: %1; font-size: 10pt; }\n"
                           "h1 { font-size: 15pt; }\n"
                           "th.caption { font-size: 12pt; background-color: #d0d8e8; }\n"
                           "p.gap { font-size: 6pt; margin: 0; }\n"
                           "table.fields { border-collapse: collapse; border-color: #999999; }\n"
                           "th { background-color: #e8e8e8; text-align: left; }\n"
                           "thead { display: table-header-group; }\n"
                           "tr { page-break-inside: avoid; break-inside: avoid; }\n"
                           // Browsers leave backgrounds out of a print unless asked; the differing
                           // rows' colour is part of the report.
                           "* { print-color-adjust: exact; -webkit-print-color-adjust: exact; }\n"
                           "tr.differs td { font-weight: bold; }\n"
                           "td { white-space: pre-wrap; overflow-wrap: anywhere; }\n"
                           "td.key { color: #555555; font-size: 8pt; white-space: nowrap; }\n"
                           ".mark { color: #b00000; }\n"
                           ".note { color: #555555; font-style: italic; }\n"
                           "</style>\n</head>\n<body>\n")
                .arg(FontFamilies);
    html += QStringLiteral("<h1>") + escaped(ReportTexts::Title) + QStringLiteral("</h1>\n");
    html += heading(report);
    // The index passed on is the first half of the places in pageBreaks, so no block may be
    // skipped or reordered here.
    for (qsizetype index = 0; index < report.blocks.size(); ++index)
        html += blockTable(report, index, pageBreaks);
    return html + QStringLiteral("</body>\n</html>\n");
}

}  // namespace zent
