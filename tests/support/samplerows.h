#pragma once
// The demo controller's settings as the data tab's 21 rows, and a settings file's rows and bytes:
// what the tests and benchmarks of settings files opened as a controller compare against.
#include "backup/settingsfile.h"

#include <QByteArray>
#include <QString>

// The 21 rows as the demo controller answers their read requests.
zent::RowTexts sampleRows();
// The extra blocks (the TCP server, the update server) as the demo controller answers their reads.
zent::ExtraTexts sampleExtras();
// The rows of a settings file; empty rows, with a warning, when it cannot be read.
zent::RowTexts rowsOf(const QString &path);
// The file's bytes; empty when it cannot be read.
QByteArray fileContents(const QString &path);
