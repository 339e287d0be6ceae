#pragma once
// A tab's page built when it is first needed: when its tab is first shown, when an answer for it
// comes, or when code asks for it. Until then the tab holds this empty slot, which bears the page's
// name; the page is then built into it and fills it.
#include "link/answerroutes.h"

#include <QWidget>
#include <functional>

class PageSlot : public QWidget {
    Q_OBJECT
public:
    // build makes the page with the given parent (the slot: its widgets take the window's font from
    // the start, and are measured once) and leaves it as a page freshly cleared at start-up would
    // be; it may register the page's handlers in ownRoutes().
    PageSlot(const QString &pageName, QWidget *parent = nullptr);
    using Build = std::function<QWidget *(QWidget *parent)>;
    void setBuild(Build build) { m_build = std::move(build); }

    // The page, built now if it was not yet.
    QWidget *page();
    bool isBuilt() const { return m_page != nullptr; }

    // The handlers the page registers for its answers.
    zent::AnswerRoutes &ownRoutes() { return m_own; }
    // Points the handlers of routes for the answers the tab shows (the blocks and the answers of no
    // block whose records name the tab) at the page: an answer there builds the page if need be and
    // goes to the handler the page registered in ownRoutes().
    void forwardAnswers(zent::AnswerRoutes &routes, zent::TabId tab);
    // Whether the built page registered a handler for every answer forwarded to it.
    bool forwardsEveryAnswer() const;

private:
    Build m_build;
    QWidget *m_page = nullptr;
    zent::AnswerRoutes m_own;
    QList<zent::BlockId> m_forwardedBlocks;
    QList<zent::LiveRoute> m_forwardedLive;
};
