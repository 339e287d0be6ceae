/*
 * Hides secrets in a line by searching for catalogue markers and replacing what follows each one.
 * hideSecrets asks firstMarker for the nearest marker, finds where its secret ends, and resumes
 * there until no marker is left. Both work on the one list secretMarkers builds.
 */
#include "link/secretmarkers.h"

#include "blocks/blockcatalogue.h"

#include <utility>

namespace zent {

namespace {

// The first marker found in text from at, and where; none when no marker follows.
std::pair<const SecretMarker *, qsizetype> firstMarker(const QString &text, qsizetype at)
{
    const SecretMarker *first = nullptr;
    qsizetype firstAt = -1;
    for (const SecretMarker &secret : secretMarkers()) {
        const qsizetype found = text.indexOf(secret.marker, at, Qt::CaseInsensitive);
        // On a tie the marker earlier in the catalogue wins.
        if (found >= 0 && (first == nullptr || found < firstAt)) {
            first = &secret;
            firstAt = found;
        }
    }
    return {first, firstAt};
}

}  // namespace

const QList<SecretMarker> &secretMarkers()
{
    // Built on the first call and unchanged afterwards, so pointers to its entries, such as *open,
    // stay valid.
    static const QList<SecretMarker> markers = [] {
        QList<SecretMarker> all;
        for (const BlockRecord *record : blockRecords())
            all += record->secrets;
        return all;
    }();
    return markers;
}

QString hideSecrets(QString text, QString (*hidden)(QStringView secret), const SecretMarker **open)
{
    const SecretMarker *cut = nullptr;
    qsizetype at = 0;
    while (true) {
        const auto [secret, found] = firstMarker(text, at);
        if (secret == nullptr)
            break;
        const qsizetype start = found + secret->marker.size();
        qsizetype end = start;
        while (end < text.size() && !secret->ends.contains(text.at(end)))
            ++end;
        // A marker with nothing after it also counts as cut.
        cut = end == text.size() ? secret : nullptr;
        at = start;
        if (end > start) {
            const QString shown = hidden(QStringView(text).mid(start, end - start));
            text.replace(start, end - start, shown);
            // Steps over the replacement, so markers in it are not matched.
            at += shown.size();
        }
    }
    if (open != nullptr)
        *open = cut;
    return text;
}

}  // namespace zent
