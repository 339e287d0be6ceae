// Fuzz target: the controller's live state answer with its module and date pieces, and the
// output-switch answer.
#include "channels/stateanswer.h"
#include "link/wiretext.h"

#include <cstddef>
#include <cstdint>

using zent::analogNormal;
using zent::analogValue;
using zent::datePieceText;
using zent::fromWire;
using zent::guardColor;
using zent::isModulePiece;
using zent::ModulePiece;
using zent::OutputAnswer;
using zent::parseModulePiece;
using zent::parseOutputAnswer;
using zent::parseStateAnswer;
using zent::powerColor;
using zent::StateAnswer;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString answer = fromWire(QByteArray(reinterpret_cast<const char *>(data), int(size)));
    const StateAnswer state = parseStateAnswer(answer);
    for (const QString &piece : state.pieces) {
        // Every piece ends with its CR; the fields of a module piece never exceed the screen's.
        if (!piece.endsWith(QChar(13)))
            __builtin_trap();
        datePieceText(piece, state.time);
        if (!isModulePiece(piece))
            continue;
        const ModulePiece module = parseModulePiece(piece);
        if (module.analog.size() > 8 || module.discrete.size() > 8)
            __builtin_trap();
        for (const QString &field : module.analog) {
            if (field.size() != 7)
                __builtin_trap();
            analogNormal(field);
            analogValue(field);
        }
    }
    guardColor(state.guard);
    powerColor(state.power);
    if (const std::optional<OutputAnswer> out = parseOutputAnswer(answer); out && out->index > 7)
        __builtin_trap();
    return 0;
}
