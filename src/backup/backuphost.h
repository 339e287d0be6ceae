#pragma once
// What the data tab asks of the window beyond any page's needs: the version shown beside «Версия»,
// the compare view, and the clear routine that spans the tabs.
#include <QList>
#include <QString>
#include <functional>

namespace zent {
struct BlockDifference;
struct StationReport;
}  // namespace zent

class BackupHost {
public:
    virtual ~BackupHost() = default;

    // The controller's version text as last shown beside «Версия» (empty when not known).
    virtual QString versionText() const = 0;
    // The port the link is on, or the one chosen in the port box.
    virtual QString portName() const = 0;
    // Shows the blocks a compare found different (nothing is shown when there are none);
    // saveReport saves them as a report, differences only.
    virtual void showDifferences(const QList<zent::BlockDifference> &blocks,
                                 const std::function<void()> &saveReport) = 0;
    // Saves a station report as the file's name asks (PDF or HTML); false, with the reason.
    virtual bool saveReport(const zent::StationReport &report, const QString &fileName, QString *error) = 0;
    // Empties the data tab and the fields of other tabs that a start of the link resets.
    virtual void clearForLinkStart() = 0;
};
