/*
 * Builds a tab's page on the first call of page(), which the handlers installed by
 * forwardAnswers() make too, so an answer can arrive before its tab was ever shown.
 */
#include "app/pageslot.h"

#include "app/fieldnames.h"

#include <QVBoxLayout>
#include <algorithm>

using zent::AnswerRoutes;

PageSlot::PageSlot(const QString &pageName, QWidget *parent) : QWidget(parent)
{
    setObjectName(pageName);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
}

QWidget *PageSlot::page()
{
    if (!m_page && m_build) {
        // Kept aside first, so that building cannot start building again.
        const Build build = std::move(m_build);
        // A moved-from std::function is in an unspecified state; this makes a nested page() call
        // see no builder and return null.
        m_build = nullptr;
        m_page = build(this);
        layout()->addWidget(m_page);
        nameFieldsFromLabels(*m_page);
    }
    return m_page;
}

void PageSlot::forwardAnswers(AnswerRoutes &routes, std::initializer_list<Field> fields)
{
    for (const Field field : fields) {
        m_forwarded << field;
        routes.*field = [this, field](const QString &answer) {
            // Building fills m_own, so the handler can be looked up only after this.
            page();
            if (const AnswerRoutes::Handler &handler = m_own.*field)
                handler(answer);
        };
    }
}

bool PageSlot::forwardsEveryAnswer() const
{
    return std::all_of(m_forwarded.begin(), m_forwarded.end(),
                       [this](const Field field) { return bool(m_own.*field); });
}
