#include "smtp_client.h"

#include <QEventLoop>
#include <QHostInfo>
#include <QScopeGuard>
#include <QTcpSocket>
#include <utility>

#include "failure/failure.h"
#include "gb2312.h"
#include "mail_text.h"
#include "visible_text.h"

namespace valdrin::mail {

namespace {

[[noreturn]] void fail(FailureKind kind) { throw Failure(kind); }
// The reply line as the server sent it, line end included, read in the mail's code
// page; only a NUL, which would cut the text short, is shown by a stand-in.
[[noreturn]] void failWithReply(const SmtpReply& reply)
{
    throw Failure(FailureKind::ServerRefused, withVisibleNul(fromGb2312(reply.line)).toStdString());
}

FailureKind timeOutOf(Wait wait)
{
    switch (wait) {
    case Wait::HostAddress: return FailureKind::LookupTimedOut;
    case Wait::Connection: return FailureKind::ConnectTimedOut;
    case Wait::Reply: return FailureKind::ReplyTimedOut;
    case Wait::DataTaken: return FailureKind::WriteTimedOut;
    }
    return FailureKind::InternalError;
}

}  // namespace

SmtpClient::SmtpClient(QObject* parent) : QObject(parent), socket_(new QTcpSocket(this))
{
    // Whatever arrives is kept, also between operations, so a reply split over
    // several reads or several replies in one read come out whole and in order.
    // Bytes that break the protocol end the connection at once: nothing more is
    // read, and the wait for a reply ends with the reader's failure.
    socket_->setReadBufferSize(SmtpReplyReader::kMaxReply);
    connect(socket_, &QTcpSocket::readyRead, this, [this] {
        replies_.feed(socket_->readAll());
        if (replies_.failure())
            socket_->abort();
        wake();
    });
    connect(socket_, &QTcpSocket::bytesWritten, this, &SmtpClient::wake);
    connect(socket_, &QTcpSocket::stateChanged, this, &SmtpClient::wake);
    connect(socket_, &QTcpSocket::errorOccurred, this, &SmtpClient::wake);
    setWaitBound(new TimedWaitBound(kDefaultWaitBound));
}

// The socket goes with the client; an open connection is dropped without QUIT.
SmtpClient::~SmtpClient() = default;

void SmtpClient::setWaitBound(WaitBound* bound)
{
    if (bound == waitBound_)
        return;
    delete std::exchange(waitBound_, bound);
    bound->setParent(this);
    connect(bound, &WaitBound::expired, this, [this] {
        waitExpired_ = true;
        wake();
    });
}

bool SmtpClient::isConnected() const { return socket_->state() != QAbstractSocket::UnconnectedState; }

void SmtpClient::connectToServer()
{
    if (isConnected())
        fail(FailureKind::AlreadyConnected);

    openConnection(resolveHost());

    const SmtpReply greeting = *readReply();
    if (greeting.code >= 400) {
        quitAfterRefusal();
        failWithReply(greeting);
    }
    if (command(QStringLiteral("HELO ") + userId).code >= 300) {
        quitAfterRefusal();
        fail(FailureKind::AuthenticationFailed);
    }
}

void SmtpClient::sendMail()
{
    if (socket_->state() != QAbstractSocket::ConnectedState)
        fail(FailureKind::NotConnected);
    const QStringList recipients = message.toAddresses + message.ccAddresses + message.bccAddresses;
    if (message.fromAddress.isEmpty() || recipients.isEmpty())
        fail(FailureKind::IncompleteHeader);

    refuseFrom(command(QStringLiteral("RSET")), 400);
    refuseFrom(command(QStringLiteral("MAIL FROM:<") + message.fromAddress + QLatin1Char('>')), 400);
    // A refused recipient is passed over; the server says at DATA whether anyone is left.
    for (const QString& recipient : recipients)
        command(QStringLiteral("RCPT TO:<") + recipient + QLatin1Char('>'));
    refuseFrom(command(QStringLiteral("DATA")), 400);
    writeBytes(messageText(message) + commandLine(QStringLiteral(".")));
    refuseFrom(*readReply(), 400);

    if (clearRecipientsAfterSend) {
        message.toAddresses.clear();
        message.ccAddresses.clear();
        message.bccAddresses.clear();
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
    if (address.setAddress(host) && address.protocol() == QAbstractSocket::IPv4Protocol)
        return address;

    std::optional<QHostInfo> found;
    QObject receiver;  // gone after this function, so a late answer is dropped
    const int lookup = QHostInfo::lookupHost(host, &receiver, [this, &found](const QHostInfo& info) {
        found = info;
        wake();
    });
    if (!waitUntil([&found] { return found.has_value(); }, Wait::HostAddress)) {
        QHostInfo::abortHostLookup(lookup);
        timedOut(Wait::HostAddress);
    }
    if (found->error() != QHostInfo::NoError || found->addresses().isEmpty())
        fail(FailureKind::NullRemoteAddress);
    // IPv4 first, as the mailer's socket layer did; an IPv6-only name still works.
    for (const QHostAddress& candidate : found->addresses())
        if (candidate.protocol() == QAbstractSocket::IPv4Protocol)
            return candidate;
    return found->addresses().constFirst();
}

void SmtpClient::openConnection(const QHostAddress& address)
{
    replies_.clear();
    socket_->connectToHost(address, port);
    const bool settled = waitUntil(
        [this] {
            const auto state = socket_->state();
            return state == QAbstractSocket::ConnectedState || state == QAbstractSocket::UnconnectedState;
        },
        Wait::Connection);
    if (!settled)
        timedOut(Wait::Connection);
    if (socket_->state() == QAbstractSocket::ConnectedState)
        return;
    // Connected, and the server's first bytes already broke the protocol.
    if (replies_.failure())
        connectionLost();

    switch (socket_->error()) {
    case QAbstractSocket::ConnectionRefusedError:
    case QAbstractSocket::NetworkError:  // host or network unreachable
    case QAbstractSocket::SocketTimeoutError:
    case QAbstractSocket::RemoteHostClosedError:
        fail(FailureKind::ConnectionFailed);
    default:
        // Any other failure of the connection request: its number and description.
        throw Failure(FailureKind::ConnectionError,
                      (QString::number(static_cast<int>(socket_->error())) + QLatin1Char(':') + socket_->errorString())
                          .toStdString());
    }
}

// The next reply. A connection closed before a whole reply arrived is a failure,
// unless closeIsAnAnswer, when nothing is returned instead; a reply that breaks the
// protocol is always one.
std::optional<SmtpReply> SmtpClient::readReply(bool closeIsAnAnswer)
{
    std::optional<SmtpReply> reply;
    const bool settled = waitUntil(
        [this, &reply] {
            reply = replies_.take();
            return reply || replies_.failure() || socket_->state() == QAbstractSocket::UnconnectedState;
        },
        Wait::Reply);
    if (!settled)
        timedOut(Wait::Reply);
    if (reply || (closeIsAnAnswer && !replies_.failure()))
        return reply;
    connectionLost();
}

// The connection is gone: closed by the server, or dropped because its bytes broke
// the protocol, which is then the failure shown.
void SmtpClient::connectionLost()
{
    socket_->abort();
    if (const std::optional<Failure>& broken = replies_.failure())
        throw *broken;
    fail(FailureKind::ConnectionClosed);
}

void SmtpClient::writeBytes(const QByteArray& bytes)
{
    if (socket_->state() != QAbstractSocket::ConnectedState)
        connectionLost();
    // When the server drops the connection meanwhile, the reply that follows says so.
    if (!writeAndWait(bytes))
        timedOut(Wait::DataTaken);
}

// Writes bytes and waits until the socket has passed them on or the connection is
// gone; false when the wait's bound passed first.
bool SmtpClient::writeAndWait(const QByteArray& bytes)
{
    socket_->write(bytes);
    return waitUntil(
        [this] {
            return socket_->bytesToWrite() == 0 || socket_->state() == QAbstractSocket::UnconnectedState;
        },
        Wait::DataTaken);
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
    if (socket_->state() == QAbstractSocket::ConnectedState)
        writeAndWait(commandLine(QStringLiteral("QUIT")));
    socket_->abort();
}

// Runs the event loop until done() holds (true) or the wait bound expires (false).
// The windows keep working meanwhile; every socket event, the lookup's answer and
// the bound wake the loop so that done() is looked at again.
bool SmtpClient::waitUntil(const std::function<bool()>& done, Wait wait)
{
    if (done())
        return true;
    waitExpired_ = false;
    waitBound_->start(wait);
    const auto stop = qScopeGuard([this] { waitBound_->stop(); });
    while (!done()) {
        if (waitExpired_)
            return false;
        QEventLoop loop;
        QEventLoop* const outer = std::exchange(loop_, &loop);
        loop.exec();
        loop_ = outer;
    }
    return true;
}

void SmtpClient::timedOut(Wait wait)
{
    socket_->abort();
    const double seconds = static_cast<double>(waitBound_->length().count()) / 1000.0;
    throw Failure(timeOutOf(wait), QString::number(seconds).toStdString());
}

void SmtpClient::wake()
{
    if (loop_)
        loop_->quit();
}

}  // namespace valdrin::mail
