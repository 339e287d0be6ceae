// The one table of secrets and its hiding function, and both readers of the table: the link's
// trace (byte for byte) and the data tab's log ("***").
#include "backup/bulkanswer.h"
#include "link/linktrace.h"
#include "link/secretmarkers.h"

#include <QTest>

using namespace zent;

namespace {

// Shows what it was given, so a test sees where each secret was taken to start and end.
QString bracketed(QStringView secret)
{
    // An empty secret handed to this function would show as "[]", which is how the row on empty
    // secrets can tell that it was not called for them.
    return QLatin1Char('[') + secret.toString() + QLatin1Char(']');
}

}  // namespace

// The first test pins exact texts for known markers; the second builds its rows from the table
// itself, so a new marker is covered without a new row.
class TestSecretMarkers : public QObject {
    Q_OBJECT
private slots:
    void hideSecrets_hidesFromTheMarkerToItsEnd_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("FTP password up to the CR") << QStringLiteral("<user>zent\r<pass>s3cret\r</ftp>")
                                                   << QStringLiteral("<user>zent\r<pass>[s3cret]\r</ftp>");
        QTest::newRow("APN password up to the ';'") << QStringLiteral("apn=x; password=abc; user=u")
                                                    << QStringLiteral("apn=x; password=[abc]; user=u");
        QTest::newRow("APN password up to the CR")
            << QStringLiteral("password=abc\rx;y") << QStringLiteral("password=[abc]\rx;y");
        // Each marker has its own end characters: ';' closes the APN password but is an ordinary
        // character in the FTP one.
        QTest::newRow("a ';' does not end the FTP password")
            << QStringLiteral("<pass>a;b\r") << QStringLiteral("<pass>[a;b]\r");
        QTest::newRow("cut off at the end") << QStringLiteral("<pass>ab") << QStringLiteral("<pass>[ab]");
        QTest::newRow("empty secrets stay as they are")
            << QStringLiteral("<pass>\rpassword=;") << QStringLiteral("<pass>\rpassword=;");
        QTest::newRow("a marker inside a secret is part of it")
            << QStringLiteral("<pass>x<pass>y\r") << QStringLiteral("<pass>[x<pass>y]\r");
        // The marker that comes first decides the end. The secret stops at ';', so "z" stays
        // visible although "<pass>" alone would have run on to the CR.
        QTest::newRow("the FTP marker inside the APN password is part of it")
            << QStringLiteral("password=x<pass>y;z\r") << QStringLiteral("password=[x<pass>y];z\r");
        QTest::newRow("the APN marker inside the FTP password is part of it")
            << QStringLiteral("<pass>x;password=y\rz;") << QStringLiteral("<pass>[x;password=y]\rz;");
        QTest::newRow("every occurrence")
            << QStringLiteral("<pass>a\r<pass>bc\r") << QStringLiteral("<pass>[a]\r<pass>[bc]\r");
        QTest::newRow("markers in any case")
            << QStringLiteral("<PASS>a\rPassword=b;") << QStringLiteral("<PASS>[a]\rPassword=[b];");
        // A space before '=' belongs to the marker, while a space after it belongs to the secret:
        // "password= h" gives "[ h]". The last pair has no ';' and runs to the end of the text.
        QTest::newRow("every spelling of the APN password's key")
            << QStringLiteral("password =a;passwd=b;PASSWD =c;pass=d;pass =e;pwd=f;Pwd =g;password= h")
            << QStringLiteral(
                   "password =[a];passwd=[b];PASSWD =[c];pass=[d];pass =[e];pwd=[f];Pwd =[g];password=[ h]");
        QTest::newRow("nothing secret") << QStringLiteral("!ZESV69\n") << QStringLiteral("!ZESV69\n");
    }
    void hideSecrets_hidesFromTheMarkerToItsEnd()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(hideSecrets(text, bracketed), shown);
    }

    // A marker added to the table is hidden by the trace and by the data tab's log alike.
    void everyMarker_isHiddenInTheTraceAndInTheLog_data()
    {
        QTest::addColumn<QString>("marker");
        QTest::addColumn<QString>("end");
        for (const SecretMarker &secret : secretMarkers()) {
            for (const QChar end : secret.ends) {
                // The end character is named by its code, 13 for CR, since a control character
                // would not be readable in a row name.
                const QString row =
                    secret.marker + QStringLiteral(" ends at ") + QString::number(end.unicode());
                QTest::newRow(qPrintable(row)) << QString(secret.marker) << QString(end);
            }
        }
    }
    void everyMarker_isHiddenInTheTraceAndInTheLog()
    {
        QFETCH(QString, marker);
        QFETCH(QString, end);
        // The "x" and "y" on either side show that the text around the secret survives.
        const QString text = QLatin1String("x") + marker + QLatin1String("s3cret") + end + QLatin1String("y");
        const QString starred =
            QLatin1String("x") + marker + QLatin1String("******") + end + QLatin1String("y");
        // The trace keeps the length, six stars for the six characters of "s3cret", while the log
        // below shows three stars whatever the length. A new masker for each row carries nothing
        // over from the row before.
        QCOMPARE(SecretTraceMasker().mask(text.toLatin1()), starred.toLatin1());
        QCOMPARE(maskPassword(text),
                 QLatin1String("x") + marker + QLatin1String("***") + end + QLatin1String("y"));
    }
};

QTEST_GUILESS_MAIN(TestSecretMarkers)
#include "tst_secretmarkers.moc"
