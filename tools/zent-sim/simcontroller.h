#pragma once
// The simulated ЗЕНТ controller with its two input modules: the core's controller model over
// blocks kept in memory (so a write changes the next read), with faults injected on the way out.
#include "controller/controllermodel.h"
#include "controller/memoryblockstore.h"
#include "controller/sampleblocks.h"

#include <QByteArray>
#include <QMap>
#include <QRandomGenerator>
#include <QString>
#include <QVector>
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
    // First, so that the references below are bound to members already made.
    zent::MemoryBlockStore m_store{zent::sampleBlocks()};
    zent::ControllerModel m_model{m_store};

public:
    SimController();
    // The model keeps a reference to the store: the controller stays where it was made.
    SimController(const SimController &) = delete;
    SimController &operator=(const SimController &) = delete;

    // Feeds bytes from the tool; returns what the controller sends back.
    QVector<SimOutput> receive(const QByteArray &bytes);
    // The controller's modem-model query that starts the handshake.
    static QByteArray atGmm() { return zent::ControllerModel::atGmm(); }

    // Answers one complete command line (checksum included, LF removed).
    std::optional<QString> answerLine(const QString &line);

    bool handshakeDone() const { return m_model.handshakeDone(); }
    // The device came back (power or adapter reset): it asks "at+gmm" again and has lost any half
    // line; the settings it keeps stay.
    void restart() { m_model.restart(); }
    // True once, after the answer that makes the device vanish; the pseudo-terminal then closes.
    // Input not yet taken is dropped, as a device that is gone would lose it.
    bool takeVanish();
    // Starts the fault generator over: the same seed gives the same noise, cuts and garbage.
    void seedFaults(quint32 seed) { m_random.seed(seed); }
    const QStringList &commands() const { return m_commands; }

    // Settings blocks as text, by key (controller/blockkeys.h).
    QMap<QString, QString> &store = m_store.blocks;
    SimFaults faults;
    QString &version = m_model.version;

private:
    QVector<SimOutput> frame(const QString &answerText);
    QByteArray randomBytes(int count, QByteArrayView banned);
    QVector<SimOutput> cut(const QByteArray &bytes);

    QStringList m_commands;
    bool m_vanish = false;
    QRandomGenerator m_random{1};
};
