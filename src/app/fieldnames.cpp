#include "app/fieldnames.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QBoxLayout>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

bool isField(const QWidget *w)
{
    return qobject_cast<const QLineEdit *>(w) || qobject_cast<const QAbstractSpinBox *>(w)
        || qobject_cast<const QComboBox *>(w) || qobject_cast<const QAbstractItemView *>(w)
        || qobject_cast<const QTextEdit *>(w) || qobject_cast<const QPlainTextEdit *>(w);
}

QWidget *widgetOf(const QLayoutItem *item)
{
    return item ? item->widget() : nullptr;
}

// A label with text and no buddy yet takes the field that stands right after it.
void pair(QWidget *label, QWidget *field)
{
    auto *caption = qobject_cast<QLabel *>(label);
    if (caption && !caption->buddy() && !caption->text().trimmed().isEmpty() && field && isField(field))
        caption->setBuddy(field);
}

// The widget of an item, or for a row of widgets (a check box and its edit, say) its first field.
QWidget *firstField(QLayoutItem *item)
{
    if (QWidget *w = widgetOf(item))
        return w;
    QLayout *row = item ? item->layout() : nullptr;
    for (int i = 0; row && i < row->count(); ++i)
        if (QWidget *w = widgetOf(row->itemAt(i)); w && isField(w))
            return w;
    return nullptr;
}

QString labelText(const QLayoutItem *item)
{
    const auto *label = qobject_cast<const QLabel *>(widgetOf(item));
    return label ? label->text() : QString();
}

// A field in a table of fields is named by its row's caption and its column's heading.
void nameGridFields(QGridLayout *grid)
{
    for (int row = 1; row < grid->rowCount(); ++row)
        for (int column = 1; column < grid->columnCount(); ++column) {
            QWidget *field = widgetOf(grid->itemAtPosition(row, column));
            if (!field || !isField(field) || !field->accessibleName().isEmpty())
                continue;
            const QString heading = labelText(grid->itemAtPosition(0, column));
            const QString caption = labelText(grid->itemAtPosition(row, 0));
            if (!heading.isEmpty() && !caption.isEmpty())
                field->setAccessibleName(caption + QLatin1Char(' ') + heading);
        }
}

void pairInLayout(QLayout *layout)
{
    if (auto *form = qobject_cast<QFormLayout *>(layout)) {
        for (int row = 0; row < form->rowCount(); ++row)
            pair(widgetOf(form->itemAt(row, QFormLayout::LabelRole)),
                 widgetOf(form->itemAt(row, QFormLayout::FieldRole)));
    } else if (auto *grid = qobject_cast<QGridLayout *>(layout)) {
        for (int row = 0; row < grid->rowCount(); ++row)
            for (int column = 0; column + 1 < grid->columnCount(); ++column)
                pair(widgetOf(grid->itemAtPosition(row, column)),
                     widgetOf(grid->itemAtPosition(row, column + 1)));
    } else if (qobject_cast<QBoxLayout *>(layout)) {
        for (int i = 0; i + 1 < layout->count(); ++i)
            pair(widgetOf(layout->itemAt(i)), firstField(layout->itemAt(i + 1)));
    }
}

// A field alone in a titled group is named by the group.
QString groupTitle(const QWidget *field)
{
    for (const QWidget *w = field->parentWidget(); w; w = w->parentWidget())
        if (const auto *group = qobject_cast<const QGroupBox *>(w))
            return group->title();
    return {};
}

// The label's text as spoken: no mnemonic ampersands, line breaks and runs of blanks as one blank.
QString spoken(const QString &text)
{
    // A lone '&' marks the mnemonic; "&&" is a shown '&' and keeps one of its two.
    QString plain;
    plain.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool nextIsAmpersand = i + 1 < text.size() && text.at(i + 1) == QLatin1Char('&');
        if (text.at(i) != QLatin1Char('&') || nextIsAmpersand)
            plain += text.at(i);
    }
    return plain.simplified();
}

}  // namespace

void nameFieldsFromLabels(QWidget &root)
{
    const QList<QLayout *> layouts = root.findChildren<QLayout *>();
    for (QLayout *layout : layouts)
        pairInLayout(layout);
    const QList<QLabel *> labels = root.findChildren<QLabel *>();
    for (const QLabel *label : labels) {
        QWidget *field = label->buddy();
        if (field && field->accessibleName().isEmpty())
            field->setAccessibleName(spoken(label->text()));
    }
    for (QLayout *layout : layouts)
        if (auto *grid = qobject_cast<QGridLayout *>(layout))
            nameGridFields(grid);
    const QList<QWidget *> widgets = root.findChildren<QWidget *>();
    for (QWidget *field : widgets)
        if (isField(field) && field->accessibleName().isEmpty())
            field->setAccessibleName(spoken(groupTitle(field)));
}
