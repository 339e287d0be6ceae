// A field's accessible name is its label's text as a screen reader should speak it.
#include "app/fieldnames.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

// A label and the edit after it in one layout are given to nameFieldsFromLabels(), and the edit's
// accessible name is compared with the label's text without its markup.
class TestFieldNames : public QObject {
    Q_OBJECT
private slots:
    void fieldTakesItsLabelsTextAsSpoken_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("name");
        QTest::newRow("mnemonic") << QStringLiteral("&Порт") << QStringLiteral("Порт");
        QTest::newRow("shown ampersand") << QStringLiteral("Вход && выход") << QStringLiteral("Вход & выход");
        QTest::newRow("both") << QStringLiteral("&Вход && выход") << QStringLiteral("Вход & выход");
        // A line break with the blanks around it becomes one blank, and the blank at the end goes.
        QTest::newRow("line break and blanks")
            << QStringLiteral("Время\n  ожидания ") << QStringLiteral("Время ожидания");
    }
    void fieldTakesItsLabelsTextAsSpoken()
    {
        QFETCH(QString, label);
        QFETCH(QString, name);
        QWidget form;
        auto *column = new QVBoxLayout(&form);
        // The label is added before the edit, so it is the one the edit takes its name from. The
        // layout hands both to the form, which deletes them.
        column->addWidget(new QLabel(label));
        auto *field = new QLineEdit;
        column->addWidget(field);
        nameFieldsFromLabels(form);
        QCOMPARE(field->accessibleName(), name);
    }
};

QTEST_MAIN(TestFieldNames)
#include "tst_fieldnames.moc"
