#pragma once
// A small SMTP client: the settings and message of one mail, and the operations
// connect, send and disconnect. The About dialog adds its body line to message and
// runs the three operations in turn.
//
// Each operation returns only when its part of the exchange is over. While it waits
// (name lookup, connection, a reply, the socket taking the data) it runs a local
// event loop, so the windows keep repainting; every wait is bounded by the wait
// bound. Failures are valdrin::Failure of the mail kinds; a refusing reply is shown
// as its line exactly as received. Replies that break the protocol, or run longer
// than the reply reader takes, fail the operation and drop the connection.

#include <QHostAddress>
#include <QObject>
#include <QString>
#include <chrono>
#include <functional>
#include <optional>

#include "failure/failure.h"
#include "mail_message.h"
#include "smtp_reply.h"
#include "wait_bound.h"

class QEventLoop;
class QTcpSocket;

namespace valdrin::mail {

class SmtpClient : public QObject {
    Q_OBJECT
public:
    explicit SmtpClient(QObject* parent = nullptr);
    ~SmtpClient() override;

    // Settings, read when an operation runs.
    QString host;  // a dotted IPv4 address is used as it is, anything else is looked up
    quint16 port = 25;
    QString userId;  // the argument of HELO
    MailMessage message;
    bool clearRecipientsAfterSend = true;

    // Every wait of the exchange; a wait that outlasts it fails with "Timed out after
    // <length> s waiting for ..." and drops the connection.
    static constexpr std::chrono::milliseconds kDefaultWaitBound{30000};
    const WaitBound& waitBound() const { return *waitBound_; }
    // Takes bound (not null) over as a child, in place of the current one; set it
    // between operations, not during one.
    void setWaitBound(WaitBound* bound);

    // Looks up host, connects to port, reads the greeting and sends HELO.
    void connectToServer();
    // RSET, MAIL FROM, RCPT TO for every recipient, DATA, the message and ".".
    void sendMail();
    // QUIT, its reply, and the end of the connection.
    void disconnectFromServer();

    // An open connection; one the server has closed counts as closed.
    bool isConnected() const;

    // The most bytes of the server's replies held at once during the last
    // connection; never more than SmtpReplyReader::kMaxReply.
    qsizetype mostReplyBytesHeld() const { return replies_.mostHeld(); }

private:
    QHostAddress resolveHost();
    void openConnection(const QHostAddress& address);
    std::optional<SmtpReply> readReply(bool closeIsAnAnswer = false);
    [[noreturn]] void connectionLost();
    void writeBytes(const QByteArray& bytes);
    bool writeAndWait(const QByteArray& bytes);
    SmtpReply command(const QString& text);
    void refuseFrom(const SmtpReply& reply, int limit);
    void quitAfterRefusal();
    bool waitUntil(const std::function<bool()>& done, Wait wait);
    [[noreturn]] void timedOut(Wait wait);
    void wake();

    QTcpSocket* socket_;
    SmtpReplyReader replies_;
    WaitBound* waitBound_ = nullptr;
    bool waitExpired_ = false;
    QEventLoop* loop_ = nullptr;  // the wait in progress, woken by every socket event
};

}  // namespace valdrin::mail
