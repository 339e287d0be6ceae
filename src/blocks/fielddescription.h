#pragma once
// One field of a settings block, the parameter's metadata every reader of the block takes it from: its
// key, the label its tab shows, its kind and the values it takes.
#include <QString>
#include <QStringList>

namespace zent {

enum class FieldKind {
    Text,  // any text without control characters, of characters the controller's code page has, up to
           // width characters
    Number,  // a whole number from minimum to maximum
    Flag,  // "0" or "1"
    Choice,  // the index of one of choices ("0", "1", ...); the choice's text is accepted too
    Digits,  // decimal digits only, up to width of them
};

struct FieldDescription {
    QString key;  // within its block: "server", "2.number"
    QString label;  // as the tab shows it
    FieldKind kind = FieldKind::Text;
    int width = 0;  // the longest text the field takes
    int minimum = 0;
    int maximum = 0;
    QStringList choices;
    bool secret = false;  // shown only on request, never echoed by set
    bool tagged = false;  // a value of a tagged block (FTP, NTP): "<" and ">" would begin or end a tag
};

// Field specs built tersely by the block descriptions.
FieldDescription textField(const QString &key, const QString &label, int width);
FieldDescription taggedTextField(const QString &key, const QString &label, int width);
FieldDescription numberField(const QString &key, const QString &label, int minimum, int maximum);
FieldDescription flagField(const QString &key, const QString &label);
FieldDescription choiceField(const QString &key, const QString &label, const QStringList &choices);
FieldDescription digitsField(const QString &key, const QString &label, int width);

}  // namespace zent
