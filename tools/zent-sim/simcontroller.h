#pragma once
// The simulated ЗЕНТ controller with its two input modules: takes command lines, answers them from
// settings blocks kept as text (so a write changes the next read), and can inject faults.
#include <QByteArray>
#include <QElapsedTimer>
#include <QMap>
#include <QRandomGenerator>
#include <QString>
#include <QVector>
#include <functional>
#include <optional>

// Random choices (noise, split points, garbage) come from the controller's own generator, seeded
// with a fixed number, so that a run with faults repeats exactly.
struct SimFaults {
    bool noAnswer = false;  // commands get no answer at all
    bool badChecksum = false;  // answers carry a wrong checksum
    bool split = false;  // answers arrive in two parts, splitPauseMs apart
    bool splitRandom = false;  // with split: two to four parts, cut at random points
    int splitPauseMs = 700;  // the pause before each further part of a split answer
    bool moduleAbsent = false;  // module commands are answered "$~N"
    QString absentModule;  // when set ("999"), only this module's commands are answered "$~N"
    QChar moduleStatus;  // when set, module commands are answered "$~" and this letter (B, S, Z)
    bool noise = false;  // random bytes before or after each answer line (never "$" or LF)
    bool garbage = false;  // random bytes inside each answer, so that its checksum fails
    // From 0 on, counts down by one with each answer; the answer sent at 0 goes out cut in half (its
    // command carried out) and the device then vanishes. -1: never.
    int vanishAfter = -1;
    bool refuseWrites = false;  // write commands are refused: "Z" from the controller, "$~Z" from a module
    // From 0 on, counts down by one with each answer; at 0 the controller falls silent (noAnswer). -1: never.
    int silentAfter = -1;
};

// Bytes for the line, and how long after the command they go out.
struct SimOutput {
    QByteArray bytes;
    int delayMs = 0;
};

class SimController {
public:
    // A controller command handler: the command text without checksum and LF ("!ZESc"); returns the
    // answer text without checksum ("$ZESc00V"), or nothing when the command is not its own.
    using CommandHandler = std::function<std::optional<QString>(const QString &command)>;
    // A module command handler: the inner command without its checksum and CR ("#VLK000u1"); returns
    // the module's answer data without "$" and without its checksum ("~000u1..."), or nothing.
    using ModuleHandler = std::function<std::optional<QString>(const QString &inner)>;

    SimController();
    // Handlers keep a reference to the controller: it stays where it was made.
    SimController(const SimController &) = delete;
    SimController &operator=(const SimController &) = delete;

    void addHandler(CommandHandler handler) { m_handlers.append(std::move(handler)); }
    void addModuleHandler(ModuleHandler handler) { m_moduleHandlers.append(std::move(handler)); }

    // A settings block read with readCommand ("!ZESc", "!ZECf<ftp>") and written with writeHead
    // followed by the block ("!ZESC", "!ZECF<ftp>"); both answers carry the stored block after the
    // command's first five characters. The block lives in store[key].
    void addPairedBlock(const QString &readCommand, const QString &writeHead, const QString &key,
                        const QString &initial);

    // Feeds bytes from the tool; returns what the controller sends back.
    QVector<SimOutput> receive(const QByteArray &bytes);
    // The controller's modem-model query that starts the handshake.
    static QByteArray atGmm();

    // Answers one complete command line (checksum included, LF removed).
    std::optional<QString> answerLine(const QString &line);

    bool handshakeDone() const { return m_handshakeDone; }
    // The device came back (power or adapter reset): it asks "at+gmm" again and has lost any half
    // line; the settings it keeps stay.
    void restart()
    {
        m_handshakeDone = false;
        m_input.clear();
    }
    // True once, after the answer that makes the device vanish; the pseudo-terminal then closes.
    // Input not yet taken is dropped, as a device that is gone would lose it.
    bool takeVanish();
    // Starts the fault generator over: the same seed gives the same noise, cuts and garbage.
    void seedFaults(quint32 seed) { m_random.seed(seed); }
    const QStringList &commands() const { return m_commands; }

    // Settings blocks as text, by the name each block's installer gives them.
    QMap<QString, QString> store;
    SimFaults faults;
    QString version = QStringLiteral("ZENT-1 v3.07 sim");
    // Started when the state answer is installed: the simulated channel values move with it.
    QElapsedTimer stateClock;

private:
    QVector<SimOutput> frame(const QString &answerText);
    QByteArray randomBytes(int count, QByteArrayView banned);
    QVector<SimOutput> cut(const QByteArray &bytes);
    static bool isWrite(const QString &line);
    std::optional<QString> moduleAnswer(const QString &inner);

    QVector<CommandHandler> m_handlers;
    QVector<ModuleHandler> m_moduleHandlers;
    QString m_input;
    QStringList m_commands;
    bool m_handshakeDone = false;
    bool m_vanish = false;
    QRandomGenerator m_random{1};
};
