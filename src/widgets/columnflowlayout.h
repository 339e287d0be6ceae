#pragma once
// Lays its widgets out top to bottom in columns, the widgets kept in order: of every way to cut them
// into columns that fits the width (each column as wide as its widest widget needs), the one whose
// tallest column is shortest, the room left shared out evenly. A page of many panels so shows
// whole on a wide screen, and as one column on a narrow one.
#include <QLayout>
#include <QList>

class ColumnFlowLayout : public QLayout {
public:
    explicit ColumnFlowLayout(QWidget *parent = nullptr);
    ~ColumnFlowLayout() override;

    void addItem(QLayoutItem *item) override;
    int count() const override { return int(m_items.size()); }
    QLayoutItem *itemAt(int index) const override { return m_items.value(index); }
    QLayoutItem *takeAt(int index) override;
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect &rect) override;
    void invalidate() override;

    // How many columns the widgets take at this width.
    int columnsFor(int width) const;

private:
    // The shown widgets' smallest widths and preferred heights, in order.
    struct Measures {
        QList<QLayoutItem *> items;
        QList<int> widths;
        QList<int> heights;
    };
    Measures measure() const;
    // The cut that fits: where each column begins among the items; one column when none fits.
    QList<int> bestCut(const Measures &measures, int width) const;
    // What each column of a cut needs at least, and the tallest column's height.
    QList<int> columnWidths(const Measures &measures, const QList<int> &starts) const;
    int tallest(const Measures &measures, const QList<int> &starts) const;
    int columnEnd(const Measures &measures, const QList<int> &starts, int column) const;

    QList<QLayoutItem *> m_items;
    // The last cut worked out, for the width it was worked out for: the layout asks again and again.
    mutable int m_cutWidth = -1;
    mutable QList<int> m_cut;
};
