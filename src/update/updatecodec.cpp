// The update server's block of the tab «Обновление» as fields: the server, the two paths and the
// EEPROM switch, read and built as the tab reads and builds them.
#include "blocks/blockcodec.h"
#include "blocks/blockcodecs.h"
#include "update/updateblock.h"
#include "update/updatetexts.h"

namespace zent {

BlockCodec updateServerCodec(const BlockRecord &)
{
    BlockCodec codec;
    codec.fields = {textField(QStringLiteral("server"), UpdateText::ServerLabel, 0),
                    textField(QStringLiteral("firmware"), UpdateText::FirmwarePathLabel, 0),
                    textField(QStringLiteral("eeprom"), UpdateText::EepromPathLabel, 0),
                    flagField(QStringLiteral("updateEeprom"), UpdateText::UpdateEepromLabel)};
    codec.read = [](const QString &row) -> std::optional<QStringList> {
        if (row.isEmpty())
            return std::nullopt;
        // A trimmed text has lost the CR that ends its last field.
        QStringList fields = parseUpdateBlock(row.endsWith(QChar(13)) ? row : row + QChar(13));
        if (fields.size() < 4)
            return std::nullopt;
        fields[3] = flagText(eepromFlag(fields.at(3)));
        return fields;
    };
    codec.build = [](const QStringList &values) -> BuiltBlock {
        // The tab's checks: each text given.
        const QString *missing[] = {&UpdateText::NoServer, &UpdateText::NoFirmwarePath,
                                    &UpdateText::NoEepromPath};
        for (int field = 0; field < 3; ++field)
            if (values.at(field).isEmpty())
                return {QString(), *missing[field]};
        return {buildUpdateBlock(values.at(0), values.at(1), values.at(2), eepromFlag(values.at(3))),
                QString()};
    };
    return codec;
}

}  // namespace zent
