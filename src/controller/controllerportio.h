#pragma once
// A controller played in this process behind the port seam: the controller model over a block
// store (a settings file, or the demo's blocks in memory). A command written is answered through
// the event loop, as bytes coming from a port would be, never inside write.
#include "controller/blockstore.h"
#include "controller/controllermodel.h"
#include "link/portio.h"

#include <functional>
#include <memory>

namespace zent {

class ControllerPortIo : public PortIo {
    Q_OBJECT
public:
    // refusal: the red line for a command only a real controller carries out; handshake: the
    // controller asks "at+gmm" each time the port opens, as a controller does when it hears the tool.
    ControllerPortIo(std::unique_ptr<BlockStore> store, QString refusal, bool handshake,
                     QObject *parent = nullptr);
    ~ControllerPortIo() override;

    bool open(const QString &name, QString *errorText) override;
    void close() override;
    bool isOpen() const override { return m_open; }
    void write(const QByteArray &bytes) override;
    QByteArray readAll() override;
    bool deliversWholeAnswers() const override { return true; }

    ControllerModel &model() { return *m_model; }

private:
    // Answers the lines written since the last turn of the event loop.
    void answerWritten();
    void deliver(const QByteArray &bytes);
    // Runs work on the next turn of the event loop, unless the port is closed or opened anew by then.
    void post(const std::function<void()> &work);

    std::unique_ptr<BlockStore> m_store;
    std::unique_ptr<ControllerModel> m_model;
    QString m_refusal;
    bool m_handshake;
    bool m_open = false;
    bool m_answerPosted = false;
    quint64 m_opening = 0;  // counts the openings, so that work posted in an earlier one is dropped
    QByteArray m_incoming;
};

}  // namespace zent
