#include "link/secretmarkers.h"

namespace zent {

QString hideSecrets(QString text, QString (*hidden)(QStringView secret))
{
    for (const SecretMarker &secret : secretMarkers) {
        qsizetype at = 0;
        while ((at = text.indexOf(secret.marker, at, Qt::CaseInsensitive)) >= 0) {
            const qsizetype start = at + secret.marker.size();
            qsizetype end = start;
            while (end < text.size() && !secret.ends.contains(text.at(end)))
                ++end;
            at = start;
            if (end > start) {
                const QString shown = hidden(QStringView(text).mid(start, end - start));
                text.replace(start, end - start, shown);
                at += shown.size();
            }
        }
    }
    return text;
}

}  // namespace zent
