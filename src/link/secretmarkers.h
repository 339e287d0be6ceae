#pragma once
// The one table of the secrets a line can carry, and the one function that hides them. The link's
// trace and the data tab's log both hide through it, so a new secret is added here once.
#include <QLatin1String>
#include <QString>
#include <QStringView>
#include <array>

namespace zent {

struct SecretMarker {
    QLatin1String marker;  // what comes right before the secret
    QLatin1String ends;  // the characters that end it; without one it runs to the end of the text
};

// The FTP password after "<pass>" (up to the CR), and the APN password in the GPRS profile's
// "key=value; ..." pairs (up to the CR or the ';'), under each name operators give its key, with
// or without a blank before the "=" (a blank after it is part of the secret).
inline constexpr std::array SecretMarkers{
    SecretMarker{QLatin1String("<pass>"), QLatin1String("\r")},
    SecretMarker{QLatin1String("password="), QLatin1String("\r;")},
    SecretMarker{QLatin1String("password ="), QLatin1String("\r;")},
    SecretMarker{QLatin1String("passwd="), QLatin1String("\r;")},
    SecretMarker{QLatin1String("passwd ="), QLatin1String("\r;")},
    SecretMarker{QLatin1String("pass="), QLatin1String("\r;")},
    SecretMarker{QLatin1String("pass ="), QLatin1String("\r;")},
    SecretMarker{QLatin1String("pwd="), QLatin1String("\r;")},
    SecretMarker{QLatin1String("pwd ="), QLatin1String("\r;")},
};

// text with every secret that is not empty replaced by hidden(secret). The text is read from left to
// right: a marker (in any case, "PASSWORD=" too: controllers differ) opens a secret that runs to the
// first of its end characters, and a marker inside a secret is part of it. When open is given, it is
// set to the marker whose secret the text's end cut (it may go on in what follows), else to null.
QString hideSecrets(QString text, QString (*hidden)(QStringView secret), const SecretMarker **open = nullptr);

}  // namespace zent
