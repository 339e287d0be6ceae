// A long group box title is shortened to the box instead of widening it (and the column with it).
#include "widgets/elidedgroupbox.h"

#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

// Checks that a long title does not raise the minimum width of its box, and that the shown title
// follows each resize while the full one stays in the accessible name and the tool tip.
class TestElidedGroupBox : public QObject {
    Q_OBJECT
private slots:
    void longTitle_doesNotWidenTheBox_andIsShortenedToIt()
    {
        const QString title = QStringLiteral("Параметры для синхронизации времени (для терминалов SIMCOM)");
        ElidedGroupBox box;
        auto *layout = new QVBoxLayout(&box);
        layout->addWidget(new QLineEdit(&box));
        box.setFullTitle(title);
        box.show();
        QVERIFY(box.minimumSizeHint().width() < box.fontMetrics().horizontalAdvance(title));

        box.resize(box.minimumSizeHint().width(), 80);
        QVERIFY(box.title() != title);
        QVERIFY(box.title().endsWith(QChar(0x2026)));
        QCOMPARE(box.accessibleName(), title);
        QCOMPARE(box.toolTip(), title);

        // The extra 40 pixels leave room beside the text, so the full title must come back.
        box.resize(box.fontMetrics().horizontalAdvance(title) + 40, 80);
        QCOMPARE(box.title(), title);
    }
};

QTEST_MAIN(TestElidedGroupBox)
#include "tst_elidedgroupbox.moc"
