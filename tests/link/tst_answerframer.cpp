// Framing answers at their verified line end: which buffers count as whole answers, and how a
// buffer is cut into pieces.
#include "link/answerframe.h"
#include "link/answerframer.h"
#include "link/wiretext.h"

#include <QTest>

using namespace zent;

namespace {

// The checksum is computed here rather than typed into the rows, so a row built with this verifies
// by construction, and one expected to be incomplete fails for some other reason.
QByteArray line(const QString &answerText)
{
    return toWire(withChecksumAndLf(answerText));
}

}  // namespace

// Qt Test runs each slot named with _data first, then calls the slot of the same name without it
// once per row added there.
class TestAnswerFramer : public QObject {
    Q_OBJECT

private slots:
    void split_data()
    {
        QTest::addColumn<QByteArray>("buffer");
        QTest::addColumn<QList<QByteArray>>("pieces");
        QTest::addColumn<bool>("complete");

        const QByteArray version = line(QStringLiteral("$ZESV1.0"));
        const QByteArray period = line(QStringLiteral("$ZESe0010020"));
        // Two checksums are nested: the inner one closes "1ABC" with a CR, the outer one covers
        // everything before it, inner checksum and CR included. The CR must not be taken for a
        // line end.
        const QByteArray module =
            toWire(withChecksumAndLf(QStringLiteral("$~000u1") + withChecksumAndCr(QStringLiteral("1ABC"))));
        QTest::newRow("verified line end") << version << QList<QByteArray>{version} << true;
        QTest::newRow("module answer with inner CR") << module << QList<QByteArray>{module} << true;
        QTest::newRow("two answers") << version + period << QList<QByteArray>{version, period} << true;
        QTest::newRow("noise before the answer stays with it")
            << QByteArray("xx\r\n") + version << QList<QByteArray>{QByteArray("xx\r\n") + version} << true;
        // Both LFs are tried as line ends and neither verifies, so the buffer stays one piece
        // instead of being cut after "12".
        QTest::newRow("inner LF that does not verify") << QByteArray("$ZESf12\n34") + "\n"
                                                       << QList<QByteArray>{"$ZESf12\n34\n"} << false;
        QTest::newRow("piece that ends in LF but is cut short")
            << version.left(4) + "\n"
            << QList<QByteArray>{version.left(4) + "\n"} << false;
        // The pieces before the last are cut off even when the rest is unfinished; the unverified
        // "$ZES" at the end keeps the whole buffer from being complete.
        QTest::newRow("answer then a half")
            << version + "$ZES" << QList<QByteArray>{version, "$ZES"} << false;
        // chopped(1) takes the LF off, so the added CR sits between checksum and LF and the
        // characters just before the LF are no longer the checksum.
        QTest::newRow("CR before the LF fails the checksum")
            << version.chopped(1) + "\r\n"
            << QList<QByteArray>{version.chopped(1) + "\r\n"} << false;
        QTest::newRow("wrong checksum")
            << QByteArray("$ZESV1.000\n") << QList<QByteArray>{"$ZESV1.000\n"} << false;
        // The text must have a checksum with a letter in it: with digits alone toLower() would
        // change nothing, the line would verify and the expected false would fail.
        QTest::newRow("lower-case checksum")
            << QByteArray("$ZESe") + checksum(QStringLiteral("$ZESe")).toLower().toLatin1() + "\n"
            << QList<QByteArray>{QByteArray("$ZESe") + checksum(QStringLiteral("$ZESe")).toLower().toLatin1()
                                 + "\n"}
            << false;
        QTest::newRow("modem query keeps the quiet rule")
            << QByteArray("at+gmm\r\n") << QList<QByteArray>{"at+gmm\r\n"} << false;
        // This line carries a right checksum and still does not count as complete, so verifying is
        // necessary but not sufficient; the "$ABC" row below shows the same.
        const QByteArray confirmation = line(QStringLiteral("$PZENT"));
        QTest::newRow("confirmation keeps the quiet rule")
            << confirmation << QList<QByteArray>{confirmation} << false;
        // An answer framed with the handshake is not cut out: the link answers the handshake first.
        QTest::newRow("modem query before an answer keeps the quiet rule")
            << QByteArray("at+gmm\r\n") + version << QList<QByteArray>{QByteArray("at+gmm\r\n") + version}
            << false;
        QTest::newRow("checked line that is no answer")
            << line(QStringLiteral("$ABC")) << QList<QByteArray>{line(QStringLiteral("$ABC"))} << false;
        // No bytes give no pieces at all, not one empty piece, and an empty buffer is not
        // complete.
        QTest::newRow("empty") << QByteArray() << QList<QByteArray>{} << false;
    }

    void split()
    {
        QFETCH(QByteArray, buffer);
        QFETCH(QList<QByteArray>, pieces);
        QFETCH(bool, complete);

        QCOMPARE(splitAnswers(buffer), pieces);
        // Fed a byte at a time, the framer cuts the same pieces.
        AnswerFramer framer;
        // Single bytes are the smallest chunks a buffer can arrive in, so a cut that depended on
        // where a chunk ends would show here.
        for (const char c : buffer)
            framer.append(QByteArray(1, c));
        // Asked before take(), which hands the pieces over and leaves the framer empty, as the
        // last check confirms.
        QCOMPARE(framer.isComplete(), complete);
        const QList<AnswerFramer::Piece> taken = framer.take();
        // A failed QCOMPARE returns from the slot, so the loop below can index both lists with the
        // same i.
        QCOMPARE(taken.size(), pieces.size());
        for (qsizetype i = 0; i < taken.size(); ++i) {
            QCOMPARE(taken.at(i).bytes, pieces.at(i));
            // Each piece comes cut and checked as the dispatcher would cut and check its bytes.
            const QString cut = zent::cutAnswer(fromWire(pieces.at(i)));
            QCOMPARE(fromWire(taken.at(i).line), cut);
            QCOMPARE(taken.at(i).verified, zent::checkedAnswer(cut).has_value());
        }
        QVERIFY(framer.isEmpty());
    }

    // The buffer's last piece decides: it must verify and begin with the awaited head. An earlier
    // late answer does no harm, while a late one after the awaited answer makes the result false.
    void endsWithAnswerTo_data()
    {
        QTest::addColumn<QByteArray>("buffer");
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<bool>("answered");
        const QByteArray table = line(QStringLiteral("$ZESc03000121234350002V101"));
        const QByteArray version = line(QStringLiteral("$ZESV1.0"));
        QTest::newRow("the awaited answer") << table << QByteArray("$ZESc") << true;
        QTest::newRow("noise before it") << QByteArray("xx\r\n") + table << QByteArray("$ZESc") << true;
        QTest::newRow("a late answer before it") << version + table << QByteArray("$ZESc") << true;
        QTest::newRow("a late answer alone") << version << QByteArray("$ZESc") << false;
        QTest::newRow("the awaited answer, then a late one")
            << table + version << QByteArray("$ZESc") << false;
        QTest::newRow("a refusal") << line(QStringLiteral("$ZESZ")) << QByteArray("$ZESc") << false;
        QTest::newRow("a checksum refusal") << line(QStringLiteral("$ZESK")) << QByteArray("$ZESc") << false;
        QTest::newRow("a line that does not verify")
            << QByteArray("$ZESc0300\n") << QByteArray("$ZESc") << false;
        QTest::newRow("cut short") << table.left(10) << QByteArray("$ZESc") << false;
        // The head stops before the "1" that starts the inner part, so it matches as a prefix of
        // the answer and not as the whole of it.
        QTest::newRow("module data answer") << toWire(
            withChecksumAndLf(QStringLiteral("$~000u") + withChecksumAndCr(QStringLiteral("1202020"))))
                                            << QByteArray("$~000u") << true;
        QTest::newRow("module status answer") << line(QStringLiteral("$~N")) << QByteArray("$~000u") << false;
        // Any byte array starts with an empty one, so a bare prefix test would say true here; an
        // empty head has to give false.
        QTest::newRow("no head awaited") << table << QByteArray() << false;
    }

    void endsWithAnswerTo()
    {
        QFETCH(QByteArray, buffer);
        QFETCH(QByteArray, head);
        QFETCH(bool, answered);
        AnswerFramer framer;
        framer.append(buffer);
        QCOMPARE(framer.endsWithAnswerTo(head), answered);
    }

    void cyrillicText_isCheckedOverItsWireBytes()
    {
        // The text is Cyrillic, so its characters and its encoded bytes differ; the checksum made
        // from the string must agree with the one the framer checks over bytes.
        const QByteArray answer = line(QStringLiteral("$ZECf<ftp>Насосная"));
        AnswerFramer framer;
        framer.append(answer);
        QVERIFY(framer.isComplete());
    }
};

// A QCoreApplication is enough, as nothing here needs a window. The moc file is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestAnswerFramer)
#include "tst_answerframer.moc"
