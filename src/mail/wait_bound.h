#pragma once
// The bound on each wait of the mail exchange. The client starts the bound when a
// wait begins and stops it when the wait is over; expired() in between ends that
// wait as a time-out, whose text names length(). The program bounds every wait by a
// timer; a test can put in a bound of its own that expires when the test says so.

#include <QObject>
#include <QTimer>
#include <chrono>

namespace valdrin::mail {

// What the client waits for; each has its own time-out text.
enum class Wait {
    HostAddress,  // the name lookup of the server
    Connection,   // the TCP connection to be made or refused
    Reply,        // the server's next reply
    DataTaken,    // the socket to pass the written bytes on
};

class WaitBound : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // The longest a wait may take, as the time-out text states it.
    virtual std::chrono::milliseconds length() const = 0;
    // A wait for `wait` begins; it replaces any wait still started.
    virtual void start(Wait wait) = 0;
    // The wait is over; no expired() until the next start().
    virtual void stop() = 0;

signals:
    void expired();
};

// Every wait ends after length of wall-clock time.
class TimedWaitBound final : public WaitBound {
    Q_OBJECT
public:
    explicit TimedWaitBound(std::chrono::milliseconds length, QObject* parent = nullptr);

    std::chrono::milliseconds length() const override { return length_; }
    void start(Wait wait) override;
    void stop() override;

private:
    std::chrono::milliseconds length_;
    QTimer timer_;
};

}  // namespace valdrin::mail
