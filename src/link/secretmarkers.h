#pragma once
// The secrets a line can carry, gathered from the block catalogue, and the one function that hides
// them. The link's trace and the data tab's log both hide through it, so a new secret is added to its
// block's record once.
#include "blocks/blockrecord.h"

#include <QList>
#include <QString>
#include <QStringView>

namespace zent {

// Every block's secret markers (blocks/blockrecord.h), in the order of the catalogue: the FTP
// password after "<pass>", the APN password of the GPRS profile after "password=" and its kin.
const QList<SecretMarker> &secretMarkers();

// text with every secret that is not empty replaced by hidden(secret). The text is read from left to
// right: a marker (in any case, "PASSWORD=" too: controllers differ) opens a secret that runs to the
// first of its end characters, and a marker inside a secret is part of it. When open is given, it is
// set to the marker whose secret the text's end cut (it may go on in what follows), else to null.
QString hideSecrets(QString text, QString (*hidden)(QStringView secret), const SecretMarker **open = nullptr);

}  // namespace zent
