#pragma once
// What every fuzz target shares: the input bytes as the text the tool would see, and the check
// that stops the run with a finding when a property fails.
#include "link/wiretext.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

// The bytes as received from the controller or read from a file: CP1251, one byte one character.
inline QString wireInput(const uint8_t *data, size_t size)
{
    return zent::fromWire(QByteArray(reinterpret_cast<const char *>(data), int(size)));
}

// A property that must hold whatever the input: a failure is a finding.
inline void require(bool holds)
{
    if (!holds)
        __builtin_trap();
}

// True when every character is a decimal digit (an empty text too); written here apart from the
// core's own check, so that a target judges the core by a rule of its own.
inline bool onlyDecimalDigits(const QString &text)
{
    for (QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}
