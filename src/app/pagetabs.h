#pragma once
// The window's tabs and the pages in them. A tab is found by the page it holds, never by where it
// stands. Each page is built when its tab is first shown or an answer for it comes (the settings
// page at once), and the channels page polls the controller while its tab is shown.
#include <QTabWidget>
#include <array>
#include <optional>

class BackupHost;
class BackupPage;
class ChannelsPage;
class KoralKPage;
class KoralPcPage;
class PageHost;
class PageSlot;
class SettingsPage;
class UpdatePage;
namespace zent {
struct AnswerRoutes;
class BulkSession;
class PhoneWriteChain;
}  // namespace zent

enum class PageId { Settings, Channels, KoralK, KoralPc, Backup, Update };
inline constexpr int PageCount = static_cast<int>(PageId::Update) + 1;

class PageTabs : public QTabWidget {
    Q_OBJECT
public:
    // The pages send and log through host; routes gets the handlers of every page's answers.
    PageTabs(PageHost &host, BackupHost &backupHost, zent::PhoneWriteChain &phoneChain,
             zent::BulkSession &session, zent::AnswerRoutes &routes, QWidget *parent = nullptr);

    PageSlot &slot(PageId id) const;
    // The page, built now if it was not yet.
    QWidget *page(PageId id) const;
    void buildAllPages() const;
    void showPage(PageId id);

    SettingsPage &settings() const { return *m_settings; }
    BackupPage &backup();
    // Empties what a new link start empties on the pages built so far.
    void clearForLinkStart();

private:
    PageSlot &add(PageId id, const QString &pageName, const QString &caption);
    // Builds the page now shown; polling starts on entering the channels page and stops on leaving it.
    void onCurrentChanged(int index);
    std::optional<PageId> idAt(int index) const;

    zent::BulkSession &m_session;
    std::array<PageSlot *, PageCount> m_slots{};
    int m_shownIndex = 0;
    SettingsPage *m_settings = nullptr;
    ChannelsPage *m_channels = nullptr;
    KoralKPage *m_koralK = nullptr;
    KoralPcPage *m_koralPc = nullptr;
    BackupPage *m_backup = nullptr;
    UpdatePage *m_update = nullptr;
};
