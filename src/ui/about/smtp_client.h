#pragma once
// The dialog's mail component: a small SMTP client with the settings and the four
// operations the About dialog uses (append a body line through PostMessage.Body,
// connect, send, disconnect).
//
// Each operation returns only when its part of the exchange is over. While it waits
// (name lookup, connection, a reply, the socket taking the data) it runs a local
// event loop, so the windows keep repainting; every wait is bounded by waitBound.
// Failures are valdrin::Failure of the mail kinds; a refusing reply is shown as its
// line exactly as received.

#include <QHostAddress>
#include <QObject>
#include <QString>
#include <chrono>
#include <functional>
#include <optional>

#include "failure/failure.h"
#include "post_message.h"
#include "smtp_reply.h"

class QDeadlineTimer;
class QEventLoop;
class QTcpSocket;

namespace valdrin::ui {

enum class TEncodeType { uuMime, uuCode };
enum class TSubType { mtPlain, mtEnriched, mtSgml, mtTabSeperated, mtHtml };

class SmtpClient : public QObject {
    Q_OBJECT
public:
    explicit SmtpClient(QObject* parent = nullptr);
    ~SmtpClient() override;

    // Settings, read when an operation runs.
    QString Host;       // a dotted IPv4 address is used as it is, anything else is looked up
    quint16 Port = 25;
    int ReportLevel = 0;  // no status handler is attached, so it changes nothing
    QString UserID;       // the argument of HELO
    TPostMessage PostMessage;
    TEncodeType EncodeType = TEncodeType::uuMime;
    bool ClearParams = true;  // empty the recipients and attachments after a successful send
    TSubType SubType = TSubType::mtPlain;

    // Longest time any single wait may take before the operation fails with
    // "Timed out after <bound> waiting for ...". The connection is dropped then.
    static constexpr std::chrono::milliseconds kDefaultWaitBound{30000};
    std::chrono::milliseconds waitBound = kDefaultWaitBound;

    // Looks up Host, connects to Port, reads the greeting and sends HELO.
    void connectToServer();
    // RSET, MAIL FROM, RCPT TO for every recipient, DATA, the message and ".".
    void sendMail();
    // QUIT, its reply, and the end of the connection.
    void disconnectFromServer();

    // An open connection; one the server has closed counts as closed.
    bool isConnected() const;

private:
    QHostAddress resolveHost();
    void openConnection(const QHostAddress& address);
    std::optional<SmtpReply> readReply(bool closeIsAnAnswer = false);
    void writeBytes(const QByteArray& bytes);
    SmtpReply command(const QString& text);
    void refuseFrom(const SmtpReply& reply, int limit);
    void quitAfterRefusal();
    bool waitUntil(const std::function<bool()>& done, const QDeadlineTimer& deadline);
    [[noreturn]] void timedOut(FailureKind wait);
    void wake();

    QTcpSocket* socket_;
    SmtpReplyReader replies_;
    QEventLoop* loop_ = nullptr;  // the wait in progress, woken by every socket event
};

}  // namespace valdrin::ui
