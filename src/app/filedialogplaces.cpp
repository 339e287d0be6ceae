/*
 * Picks the start folder and the suggested name for file dialogs. A chosen path leaves its folder
 * in the preferences, where folder() reads it back. answerReceived() keeps the station name in
 * memory as the controller gave it, and suggestedName() cleans it with fileNamePart() each time a
 * name is built.
 */
#include "app/filedialogplaces.h"

#include "app/preferences.h"
#include "app/windowtexts.h"
#include "backup/fieldset.h"
#include "blocks/answerclass.h"
#include "blocks/blockcodec.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

using namespace zent;

namespace {

QString suffixOf(FileDialogKind kind)
{
    switch (kind) {
    case FileDialogKind::Save:
    case FileDialogKind::Open: return QStringLiteral("ini");
    case FileDialogKind::SaveCsv: return QStringLiteral("csv");
    case FileDialogKind::SaveText: return QStringLiteral("txt");
    case FileDialogKind::SaveReport: return QStringLiteral("pdf");
    case FileDialogKind::SavePicture: return QStringLiteral("png");
    }
    return {};
}

}  // namespace

QString fileNamePart(const QString &text)
{
    QString part;
    for (const QChar c : text)
        if (c.unicode() >= 0x20 && c.unicode() != 0x7F && !QStringLiteral("\\/:*?\"<>|").contains(c))
            part += c;
    // Trimming runs after the forbidden characters are dropped, so a blank or dot they had covered
    // goes too: "КНС:7.?" becomes "КНС7." and then "КНС7".
    const auto end = [](QChar c) { return c.isSpace() || c == QLatin1Char('.'); };
    while (!part.isEmpty() && end(part.front()))
        part.remove(0, 1);
    while (!part.isEmpty() && end(part.back()))
        part.chop(1);
    return part;
}

QString FileDialogPlaces::folder() const
{
    const QString folder = m_preferences.lastFolder();
    // A remembered folder that no longer exists counts as none.
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QString();
}

QString FileDialogPlaces::suggestedName(FileDialogKind kind, const QDate &day) const
{
    if (kind == FileDialogKind::Open)
        return {};
    QString station = fileNamePart(m_station);
    if (station.isEmpty())
        station = WindowTexts::StationPlaceholder;
    // One arg() call fills all three places, so a "%2" inside the station name stays plain text.
    return QStringLiteral("%1-%2.%3").arg(station, day.toString(Qt::ISODate), suffixOf(kind));
}

void FileDialogPlaces::chosen(const QString &path)
{
    if (!path.isEmpty())
        m_preferences.setLastFolder(QFileInfo(path).absolutePath());
}

void FileDialogPlaces::answerReceived(const QString &answer)
{
    const AnswerClass kind = classifyAnswer(answer);
    if (!kind.block || kind.block->id != BlockId::Ftp || kind.confirmation)
        return;
    const std::optional<QStringList> values = blockValuesOf(BlockId::Ftp, kind.blockText);
    const QList<FieldDescription> &fields = blockCodecOf(BlockId::Ftp).fields;
    const auto name = std::find_if(fields.begin(), fields.end(), [](const FieldDescription &field) {
        return field.key == QLatin1String("name");
    });
    // The position of "name" in the field list picks the value; a list too short gives an empty
    // name, and suggestedName() then uses the placeholder.
    if (values && name != fields.end())
        m_station = values->value(int(name - fields.begin())).trimmed();
}
