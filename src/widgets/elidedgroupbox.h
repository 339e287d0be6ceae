#pragma once
// A group box whose title never makes it wider than its contents: a title longer than the box is
// shortened with "…" to the width the box gets, the whole title kept as its tooltip and accessible
// name. A plain QGroupBox counts its title in its minimum width, so one long title widens the whole
// column it stands in.
#include <QGroupBox>

class ElidedGroupBox : public QGroupBox {
    Q_OBJECT
public:
    explicit ElidedGroupBox(QWidget *parent = nullptr);

    void setFullTitle(const QString &title);
    QString fullTitle() const { return m_fullTitle; }

    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void fitTitle();

    QString m_fullTitle;
};
