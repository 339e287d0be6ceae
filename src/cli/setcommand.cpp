// set: fields changed by key, with the tabs' checks, on a port (a controller, a settings file, the demo).
#include "backup/blocknames.h"
#include "cli/choicetext.h"
#include "cli/clicommands.h"
#include "cli/clitexts.h"
#include "cli/exitcode.h"
#include "cli/fieldline.h"
#include "cli/fileportlock.h"
#include "backup/fieldset.h"
#include "fields/fieldtexts.h"

#include <QJsonArray>

using namespace zent;

namespace {

using Assignments = QList<std::pair<FieldRef, QString>>;

// The KEY=VALUE arguments; the exit code, with the reason said, when one is not a field's.
std::optional<int> parseAssignments(const QStringList &arguments, const CliOutput &out,
                                    Assignments *assignments)
{
    for (const QString &argument : arguments) {
        const qsizetype equals = argument.indexOf(QLatin1Char('='));
        if (equals <= 0) {
            out.error(CliTexts::notAssignment().arg(argument));
            return ExitUsage;
        }
        const std::optional<FieldRef> field = findField(argument.left(equals));
        if (!field) {
            out.error(CliTexts::unknownKey().arg(argument.left(equals)));
            return ExitUsage;
        }
        // A choice as show prints it, «4 - 20 мА (2)», is taken as its code.
        assignments->append({*field, withoutChoiceText(fieldDescription(*field), argument.mid(equals + 1))});
    }
    if (assignments->isEmpty()) {
        out.error(CliTexts::setNeedsAssignments());
        return ExitUsage;
    }
    return std::nullopt;
}

// A change as set reports it: a secret's values never shown.
QString changeLine(const FieldChange &change)
{
    const FieldDescription &description = fieldDescription(change.field);
    if (description.secret)
        return CliTexts::secretChanged().arg(fieldKey(change.field));
    return CliTexts::change().arg(fieldKey(change.field),
                                  withChoiceText(description, shownValue(description, change.before, false)),
                                  withChoiceText(description, shownValue(description, change.after, false)));
}

void report(const FieldEdit &edit, bool written, const CliOutput &out)
{
    QJsonArray changes;
    QStringList lines;
    for (const FieldChange &change : edit.changes) {
        const FieldDescription &description = fieldDescription(change.field);
        QJsonObject item{{QStringLiteral("key"), fieldKey(change.field)},
                         {QStringLiteral("label"), description.label}};
        if (!description.secret) {
            item.insert(QStringLiteral("before"), shownValue(description, change.before, false));
            item.insert(QStringLiteral("after"), shownValue(description, change.after, false));
        }
        changes.append(item);
        lines << changeLine(change);
    }
    if (edit.changes.isEmpty())
        lines << CliTexts::noChange();
    else if (!written)
        lines << CliTexts::dryRun();
    out.result({{QStringLiteral("changes"), changes}, {QStringLiteral("written"), written}},
               lines.join(QLatin1Char('\n')));
}

int setOnPort(const CliRequest &request, const Assignments &assignments, const CliOutput &out)
{
    RowTicks ticks{};
    QList<zent::BlockId> extraIds;
    for (const auto &assignment : assignments) {
        const zent::BlockRecord &record = zent::blockRecord(assignment.first.block);
        if (record.isRow())
            ticks[std::size_t(record.entry())] = true;
        else if (!extraIds.contains(record.id))
            extraIds.append(record.id);
    }
    // From the read to the read back no other program writes a settings file played as the
    // controller, so that neither change is lost. A dry run writes nothing and takes no lock (the
    // file may lie where nothing can be written).
    FilePortLock lock;
    if (!request.dryRun)
        if (const std::optional<int> failed = lock.take(request, out))
            return *failed;
    FieldLine line(request, out);
    if (const std::optional<int> failed = line.open())
        return *failed;
    RowTexts rows;
    if (const std::optional<int> failed = line.read(ticks, &rows))
        return *failed;
    ExtraTexts extras;
    line.readExtras(extraIds, &extras);
    // A block the file does not hold or the controller did not give has no fields to set.
    for (const auto &assignment : assignments) {
        const zent::BlockRecord &record = zent::blockRecord(assignment.first.block);
        const QString text = record.isRow() ? rows.at(std::size_t(record.entry())) : extras.value(record.id);
        if (!blockValuesOf(record.id, text)) {
            out.error(CliTexts::blockUnreadable().arg(record.name));
            return ExitUsage;
        }
    }
    const FieldEdit edit = applyFields(rows, extras, assignments);
    if (!edit.error.isEmpty()) {
        out.error(edit.error);
        return ExitUsage;
    }
    if (request.dryRun || edit.changes.isEmpty()) {
        report(edit, false, out);
        return ExitOk;
    }
    RowTicks changed{};
    for (const int entry : edit.changedEntries)
        changed[std::size_t(entry)] = true;
    if (const std::optional<int> failed = line.write(edit.rows, changed))
        return *failed;
    if (const std::optional<int> failed = line.writeExtras(edit.changedExtras, edit.extras))
        return *failed;
    // Read back: the controller must hold what was written, field by field.
    RowTexts readBack;
    if (const std::optional<int> failed = line.read(changed, &readBack))
        return *failed;
    ExtraTexts extrasBack;
    line.readExtras(edit.changedExtras, &extrasBack);
    for (const zent::BlockId id : edit.changedExtras) {
        if (zent::blockValuesOf(id, extrasBack.value(id)) != zent::blockValuesOf(id, edit.extras.value(id))) {
            out.error(CliTexts::readBackDiffers().arg(zent::blockRecord(id).name));
            return ExitController;
        }
    }
    for (const int entry : edit.changedEntries) {
        if (blockValues(entry, readBack.at(std::size_t(entry)))
            != blockValues(entry, edit.rows.at(std::size_t(entry)))) {
            out.error(CliTexts::readBackDiffers().arg(zent::blockName(entry)));
            return ExitController;
        }
    }
    report(edit, true, out);
    return ExitOk;
}

}  // namespace

int runSet(const CliRequest &request, const CliOutput &out)
{
    Assignments assignments;
    if (const std::optional<int> failed = parseAssignments(request.arguments, out, &assignments))
        return *failed;
    return setOnPort(request, assignments, out);
}
