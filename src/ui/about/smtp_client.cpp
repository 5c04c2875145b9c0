#include "smtp_client.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QHostInfo>
#include <QTcpSocket>
#include <QTimer>
#include <utility>

#include "design/failure.h"
#include "gb2312.h"
#include "mail_text.h"
#include "smtp_texts.h"

namespace valdrin::ui {

namespace {

[[noreturn]] void fail(const char* text) { throw Failure(text); }
[[noreturn]] void fail(const QString& text) { throw Failure(text.toStdString()); }
// The reply line as the server sent it, line end included, read in the mail's code page.
[[noreturn]] void failWithReply(const SmtpReply& reply) { fail(fromGb2312(reply.line)); }

}  // namespace

SmtpClient::SmtpClient(QObject* parent) : QObject(parent), socket_(new QTcpSocket(this))
{
    // Whatever arrives is kept, also between operations, so a reply split over
    // several reads or several replies in one read come out whole and in order.
    connect(socket_, &QTcpSocket::readyRead, this, [this] {
        replies_.feed(socket_->readAll());
        wake();
    });
    connect(socket_, &QTcpSocket::bytesWritten, this, &SmtpClient::wake);
    connect(socket_, &QTcpSocket::stateChanged, this, &SmtpClient::wake);
    connect(socket_, &QTcpSocket::errorOccurred, this, &SmtpClient::wake);
}

// The socket goes with the component; an open connection is dropped without QUIT.
SmtpClient::~SmtpClient() = default;

bool SmtpClient::isConnected() const { return socket_->state() != QAbstractSocket::UnconnectedState; }

void SmtpClient::connectToServer()
{
    if (isConnected())
        fail(smtp_text::kAlreadyConnected);

    openConnection(resolveHost());

    const SmtpReply greeting = *readReply();
    if (greeting.code >= 400) {
        quitAfterRefusal();
        failWithReply(greeting);
    }
    if (command(QStringLiteral("HELO ") + UserID).code >= 300) {
        quitAfterRefusal();
        fail(smtp_text::kAuthenticationFailed);
    }
}

void SmtpClient::sendMail()
{
    if (socket_->state() != QAbstractSocket::ConnectedState)
        fail(smtp_text::kNotConnected);
    const QStringList recipients =
        PostMessage.ToAddress + PostMessage.ToCarbonCopy + PostMessage.ToBlindCarbonCopy;
    if (PostMessage.FromAddress.isEmpty() || recipients.isEmpty())
        fail(smtp_text::kIncompleteHeader);

    refuseFrom(command(QStringLiteral("RSET")), 400);
    refuseFrom(command(QStringLiteral("MAIL FROM:<") + PostMessage.FromAddress + QLatin1Char('>')), 400);
    // A refused recipient is passed over; the server says at DATA whether anyone is left.
    for (const QString& recipient : recipients)
        command(QStringLiteral("RCPT TO:<") + recipient + QLatin1Char('>'));
    refuseFrom(command(QStringLiteral("DATA")), 400);
    writeBytes(messageText(PostMessage) + commandLine(QStringLiteral(".")));
    refuseFrom(*readReply(), 400);

    if (ClearParams) {
        PostMessage.ToAddress.clear();
        PostMessage.ToCarbonCopy.clear();
        PostMessage.ToBlindCarbonCopy.clear();
        PostMessage.Attachments.clear();
    }
}

void SmtpClient::disconnectFromServer()
{
    if (!isConnected())
        return;
    writeBytes(commandLine(QStringLiteral("QUIT")));
    // A server that closes at once on QUIT has ended the exchange as asked.
    const std::optional<SmtpReply> reply = readReply(true);
    socket_->abort();
    if (reply && reply->code >= 340)
        failWithReply(*reply);
}

QHostAddress SmtpClient::resolveHost()
{
    QHostAddress address;
    if (address.setAddress(Host) && address.protocol() == QAbstractSocket::IPv4Protocol)
        return address;

    std::optional<QHostInfo> found;
    QObject receiver;  // gone after this function, so a late answer is dropped
    const int lookup = QHostInfo::lookupHost(Host, &receiver, [this, &found](const QHostInfo& info) {
        found = info;
        wake();
    });
    if (!waitUntil([&found] { return found.has_value(); }, QDeadlineTimer(waitBound))) {
        QHostInfo::abortHostLookup(lookup);
        timedOut(smtp_text::kWaitingForLookup);
    }
    if (found->error() != QHostInfo::NoError || found->addresses().isEmpty())
        fail(smtp_text::kNullRemoteAddress);
    // The mailer speaks IPv4 first, as its socket layer did; an IPv6-only name still works.
    for (const QHostAddress& candidate : found->addresses())
        if (candidate.protocol() == QAbstractSocket::IPv4Protocol)
            return candidate;
    return found->addresses().constFirst();
}

void SmtpClient::openConnection(const QHostAddress& address)
{
    replies_.clear();
    socket_->connectToHost(address, Port);
    const bool settled = waitUntil(
        [this] {
            const auto state = socket_->state();
            return state == QAbstractSocket::ConnectedState || state == QAbstractSocket::UnconnectedState;
        },
        QDeadlineTimer(waitBound));
    if (!settled)
        timedOut(smtp_text::kWaitingForConnection);
    if (socket_->state() == QAbstractSocket::ConnectedState)
        return;

    switch (socket_->error()) {
    case QAbstractSocket::ConnectionRefusedError:
    case QAbstractSocket::NetworkError:  // host or network unreachable
    case QAbstractSocket::SocketTimeoutError:
    case QAbstractSocket::RemoteHostClosedError:
        fail(smtp_text::kConnectionFailed);
    default:
        // Any other failure of the connection request: its number and description.
        fail(QString::number(static_cast<int>(socket_->error())) + QLatin1Char(':') + socket_->errorString());
    }
}

// The next reply. A connection closed before a whole reply arrived is a failure,
// unless closeIsAnAnswer, when nothing is returned instead.
std::optional<SmtpReply> SmtpClient::readReply(bool closeIsAnAnswer)
{
    std::optional<SmtpReply> reply;
    const bool settled = waitUntil(
        [this, &reply] {
            reply = replies_.take();
            return reply.has_value() || socket_->state() == QAbstractSocket::UnconnectedState;
        },
        QDeadlineTimer(waitBound));
    if (!settled)
        timedOut(smtp_text::kWaitingForReply);
    if (!reply && !closeIsAnAnswer)
        fail(smtp_text::kConnectionClosed);
    return reply;
}

void SmtpClient::writeBytes(const QByteArray& bytes)
{
    if (socket_->state() != QAbstractSocket::ConnectedState)
        fail(smtp_text::kConnectionClosed);
    socket_->write(bytes);
    // When the server drops the connection meanwhile, the reply that follows says so.
    const bool settled = waitUntil(
        [this] {
            return socket_->bytesToWrite() == 0 || socket_->state() == QAbstractSocket::UnconnectedState;
        },
        QDeadlineTimer(waitBound));
    if (!settled)
        timedOut(smtp_text::kWaitingForWrite);
}

SmtpReply SmtpClient::command(const QString& text)
{
    writeBytes(commandLine(text));
    return *readReply();
}

void SmtpClient::refuseFrom(const SmtpReply& reply, int limit)
{
    if (reply.code >= limit)
        failWithReply(reply);
}

// After a refused greeting or HELO: QUIT goes out, then the connection is closed
// without waiting for an answer that would change nothing.
void SmtpClient::quitAfterRefusal()
{
    if (socket_->state() == QAbstractSocket::ConnectedState) {
        socket_->write(commandLine(QStringLiteral("QUIT")));
        waitUntil(
            [this] {
                return socket_->bytesToWrite() == 0 || socket_->state() == QAbstractSocket::UnconnectedState;
            },
            QDeadlineTimer(waitBound));
    }
    socket_->abort();
}

// Runs the event loop until done() holds or the deadline passes (false then). The
// windows keep working meanwhile; every socket event and the lookup's answer wake
// the loop so that done() is looked at again.
bool SmtpClient::waitUntil(const std::function<bool()>& done, const QDeadlineTimer& deadline)
{
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QEventLoop loop;
        QTimer limit;
        limit.setSingleShot(true);
        connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
        limit.start(std::chrono::milliseconds(deadline.remainingTime()));
        QEventLoop* const outer = std::exchange(loop_, &loop);
        loop.exec();
        loop_ = outer;
    }
    return true;
}

void SmtpClient::timedOut(const char* waitingFor)
{
    socket_->abort();
    const double seconds = static_cast<double>(waitBound.count()) / 1000.0;
    fail(QString::fromUtf8(smtp_text::kTimedOutPrefix) + QString::number(seconds) + QStringLiteral(" s waiting for ") +
         QString::fromUtf8(waitingFor));
}

void SmtpClient::wake()
{
    if (loop_)
        loop_->quit();
}

}  // namespace valdrin::ui
