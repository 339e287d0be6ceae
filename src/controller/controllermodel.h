#pragma once
// The rules by which a ЗЕНТ controller and its two input modules answer the tool: the handshake,
// a command line in and its answer out, every settings block read from and written to a block
// store (so a write changes the next read), the live state with moving values, the outputs and
// the clock. The simulator, the demo and a settings file played as a controller are this model
// over different stores.
#include "controller/blockstore.h"
#include "controller/controllerreply.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QString>
#include <QVector>
#include <functional>
#include <optional>

namespace zent {

class ControllerModel {
public:
    // A controller command rule: the command without checksum and LF ("!ZESc"); the reply, or
    // nothing when the command is not the rule's.
    using CommandRule = std::function<std::optional<ControllerReply>(const QString &command)>;
    // An input-module rule: the inner command without its checksum and CR ("#VLK000u1"); the reply
    // (its answer already framed by moduleAnswer), or nothing.
    using ModuleRule = std::function<std::optional<ControllerReply>(const QString &inner)>;

    // Text before a lost LF is not kept beyond this many characters.
    static constexpr qsizetype MaxInput = 65536;

    // The rules keep a reference to the model and the store: both stay where they were made.
    explicit ControllerModel(BlockStore &store);
    ControllerModel(const ControllerModel &) = delete;
    ControllerModel &operator=(const ControllerModel &) = delete;

    BlockStore &store() { return m_store; }
    void addRule(CommandRule rule) { m_rules.append(std::move(rule)); }
    void addModuleRule(ModuleRule rule) { m_moduleRules.append(std::move(rule)); }

    // Bytes from the tool; the whole lines among them are taken with takeLine, LF removed.
    void feed(const QByteArray &bytes);
    std::optional<QString> takeLine();
    // Forgets a half line (the device restarted or vanished).
    void dropInput() { m_input.clear(); }

    // What the controller does with one line, its checksum included: the identification reply is
    // confirmed, a command with a wrong checksum gets "K", a command no rule knows "Z".
    ControllerReply reply(const QString &line);

    bool handshakeDone() const { return m_handshakeDone; }
    // The device came back: it asks "at+gmm" again and has lost any half line; the blocks stay.
    void restart();

    // The controller's modem-model query that starts the handshake.
    static QByteArray atGmm();
    static bool isIdentificationReply(const QString &line);
    // The line's last two characters are the checksum of the rest.
    static bool checksumHolds(const QString &line);
    // A command that changes a setting: its letter is upper case ("!ZESE…", "!#VLK000U…"), or a
    // parameter's code has a value after it ("!ZEX25716"); the version and state requests are upper
    // case too but only read.
    static bool isWrite(const QString &line);
    // An answer text on the line: its checksum and LF, in CP1251.
    static QByteArray wireLine(const QString &answerText);
    // A module's answer data ("~000u1…") framed as the controller passes it on: "$", the data,
    // the module's checksum and CR.
    static QString moduleAnswer(const QString &data);
    // A module's short status answer ("$~N" absent, "$~S" link error, "$~Z" refused).
    static QString moduleStatusAnswer(char status);

    // For the rules. The reply to a read of the block under key: head and the block, or refusal
    // with the store's note when it holds none; a store without a place for it needs a controller.
    ControllerReply readBlock(const QString &key, const QString &head, const QString &refusal);
    // The reply to a write of text into the block under key: head and text once the store kept
    // it, else refusal with the store's note.
    ControllerReply writeBlock(const QString &key, const QString &text, const QString &head,
                               const QString &refusal);
    // The block under key for a rule that changes part of it; empty when the store holds none.
    QString blockOrEmpty(const QString &key);
    // The store has a place for key; a reply for a command that needs one it has not.
    bool keeps(const QString &key) const { return m_store.keeps(key); }
    static ControllerReply needsController();
    // A settings block read with readCommand ("!ZESc") and written with writeHead and the block
    // ("!ZESC…"); both answers carry the block after the command's first five characters.
    void addPairedBlock(const QString &readCommand, const QString &writeHead, const QString &key);

    // Seconds since the model was made: the live values move with them.
    double secondsRunning() const { return double(m_clock.elapsed()) / 1000.0; }

    // The text the version request answers with.
    QString version = QStringLiteral("ZENT-1 v3.07");
    // The input modules do not answer: module commands get "$~N", the state answer says so.
    bool modulesAbsent = false;

private:
    ControllerReply moduleReply(const QString &inner);

    BlockStore &m_store;
    QVector<CommandRule> m_rules;
    QVector<ModuleRule> m_moduleRules;
    QString m_input;
    bool m_handshakeDone = false;
    QElapsedTimer m_clock;
};

}  // namespace zent
