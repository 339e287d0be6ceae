#pragma once
// The command line's connection to one controller: the link on the port the name chooses (the real
// serial port, a server on the network, a settings file or the demo), the bulk engine with its phone
// chain, and waiting for what the controller answers within the time limit. A port on the network
// is connected first.
#include "backup/bulksession.h"
#include "link/zentlink.h"
#include "settings/phonewritechain.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class QEventLoop;
namespace zent {
class PortChooser;
}  // namespace zent

class CliLine : public QObject {
    Q_OBJECT
public:
    // How long after opening the line is watched for the controller's identification request.
    static constexpr int SettleMs = 50;
    static constexpr int LookMs = 25;

    // port: the serial port for serial names; timeoutSeconds: how long a whole command may wait for
    // the controller.
    CliLine(std::unique_ptr<zent::PortIo> port, int timeoutSeconds);

    // Opens the port and answers the handshake if the controller asks for it at once.
    bool open(const QString &portName, QString *errorText);
    zent::BulkSession &session() { return m_session; }

    // Runs the bulk run that start begins until it ends; false when the time limit ended it.
    bool runBulk(const std::function<void()> &start);
    // Sends one command and waits for its answer: the answer text from "$" on, checksum
    // checked and removed (the handshake's answer to the same command when it came while opening); nothing
    // when the controller stayed silent, the answer failed its check, the port refused the command or the
    // time ran out (errorText says which).
    std::optional<QString> ask(const QString &command, QString *errorText);

signals:
    // What a settings file played as the controller could not do (a block missing, a write that
    // could not be saved), with the reason.
    void portProblem(const QString &text);

private:
    // Waits while a network port connects; false, with the reason, when it could not.
    bool waitForConnection(QString *errorText);
    // Runs the event loop until done() holds or the time limit passes; false on the limit.
    bool waitFor(const std::function<bool()> &done);
    void wake();

    // The link's port, kept to hear what it says of a settings file; the link owns it.
    zent::PortChooser *m_chooser;
    zent::ZentLink m_link;
    zent::PhoneWriteChain m_phones;
    zent::BulkSession m_session;
    int m_timeoutMs;
    std::optional<zent::ReceivedAnswer> m_windowAnswer;
    // While the port opens: the answers to what the handshake asked (the version), checksum checked,
    // for ask to take in place of asking again.
    bool m_opening = false;
    QStringList m_openingAnswers;
    bool m_windowUnanswered = false;
    QString m_refusal;  // why the port refused the last command (only a real controller does it)
    bool m_lost = false;
    QString m_lostText;
    QEventLoop *m_loop = nullptr;
};
