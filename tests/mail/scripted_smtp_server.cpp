/*
 * Plays the server side of SMTP from queued scripts, driven by the Qt event loop. Each accepted
 * socket gets a Connection record, and handlers, hooks and callers reach it by its index. read()
 * records the arriving bytes and cuts them into commands or message data; answer() looks up the
 * scripted reply and hands it to write() or to the endless sender. A script has to be queued
 * before its connection is accepted, because it is taken at that moment.
 */
#include "scripted_smtp_server.h"

#include <QHostAddress>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace valdrin::test {

ScriptedSmtpServer::ScriptedSmtpServer()
{
    connect(&server_, &QTcpServer::newConnection, this, &ScriptedSmtpServer::accept);
}

bool ScriptedSmtpServer::listen() { return server_.listen(QHostAddress::LocalHost, 0); }

ScriptedSmtpServer::~ScriptedSmtpServer()
{
    server_.close();
    for (Connection& c : connections_)
        if (c.socket)
            c.socket->abort();
}

bool ScriptedSmtpServer::isOpen(int i) const
{
    const QTcpSocket* s = connections_.at(i).socket.data();
    return s && s->state() == QAbstractSocket::ConnectedState;
}

void ScriptedSmtpServer::accept()
{
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        // The handlers below capture this index rather than a reference, because a later append
        // can move the list's elements.
        const int i = int(connections_.size());
        Connection connection;
        connection.socket = socket;
        connection.script = scripts_.isEmpty() ? SmtpScript{} : scripts_.takeFirst();
        connections_.append(connection);
        connect(socket, &QTcpSocket::readyRead, this, [this, i] { read(i); });
        connect(socket, &QTcpSocket::bytesWritten, this, [this, i] { keepSendingEndlessly(i); });
        if (onConnection)
            onConnection(i);
        answer(i, "GREETING");
    }
}

void ScriptedSmtpServer::read(int i)
{
    Connection& c = connections_[i];
    const QByteArray bytes = c.socket->readAll();
    c.received += bytes;
    c.pending += bytes;
    for (;;) {
        if (c.inData) {
            // The data ends with a line holding a single ".".
            const qsizetype end = c.pending.startsWith(".\r\n") ? 0 : c.pending.indexOf("\r\n.\r\n");
            if (end < 0)
                return;
            // With "Hi\r\n.\r\nQUIT\r\n" pending, end is 2 and 7 bytes go, leaving QUIT for the
            // next turn. An empty message begins with the dot itself, since the CR LF before it
            // went with the DATA line, so 3 bytes go.
            c.pending.remove(0, end == 0 ? 3 : end + 5);
            c.inData = false;
            answer(i, ".");
            continue;
        }
        const qsizetype end = c.pending.indexOf("\r\n");
        if (end < 0)
            return;
        const QByteArray verb = c.pending.left(qMin<qsizetype>(end, 4)).toUpper();
        c.pending.remove(0, end + 2);
        // Only a reply starting with 3 switches to data; after a refusal such as 550 the next line
        // is read as a command.
        if (verb == "DATA" && c.script.replies.value("DATA").bytes.startsWith('3'))
            c.inData = true;
        answer(i, verb);
    }
}

void ScriptedSmtpServer::answer(int i, const QByteArray& verb)
{
    const ServerReply reply = connections_[i].script.replies.value(verb, {"500 unknown command\r\n"});
    if (reply.endless) {
        Connection& c = connections_[i];
        // Short replies are repeated to about 4 KiB per write: the 8 bytes of "250 ok\r\n" 512
        // times. The reply must not be empty, as its size is the divisor.
        c.endlessChunk = reply.bytes.repeated(qMax<qsizetype>(1, 4096 / reply.bytes.size()));
        c.endlessVerb = verb;
        c.endlessLeft = kEndlessLimit;
        keepSendingEndlessly(i);
        return;
    }
    write(i, reply.bytes, reply.close);
    if (onAnswered)
        onAnswered(i, verb);
}

// Keeps a chunk or two of the endless reply waiting in the socket, topped up whenever
// the socket has passed bytes on, until the client goes or the limit is reached.
void ScriptedSmtpServer::keepSendingEndlessly(int i)
{
    Connection& c = connections_[i];
    QTcpSocket* socket = c.socket;
    if (c.endlessChunk.isEmpty() || !socket)
        return;
    while (socket->state() == QAbstractSocket::ConnectedState && socket->bytesToWrite() < c.endlessChunk.size()) {
        if (c.endlessLeft <= 0) {
            // An empty chunk marks the end: later bytesWritten signals return early, so onAnswered
            // is called once.
            c.endlessChunk.clear();
            if (onAnswered)
                onAnswered(i, c.endlessVerb);
            return;
        }
        socket->write(c.endlessChunk);
        c.endlessLeft -= c.endlessChunk.size();
    }
}

void ScriptedSmtpServer::write(int i, const QByteArray& bytes, bool closeAfter)
{
    QTcpSocket* socket = connections_[i].socket;
    if (!socket)
        return;
    if (!connections_[i].script.trickle) {
        socket->write(bytes);
        if (closeAfter)
            socket->disconnectFromHost();
        return;
    }
    // One byte per turn of the event loop, each in a segment of its own.
    for (qsizetype k = 0; k < bytes.size(); ++k) {
        // Delays grow by 1 ms per byte: three bytes go at 1, 2 and 3 ms, and a close follows at 5.
        // With the socket as context, its destruction cancels the timers still due.
        QTimer::singleShot(int(k) + 1, socket, [socket, b = bytes.mid(k, 1)] {
            socket->write(b);
            socket->flush();
        });
    }
    if (closeAfter)
        QTimer::singleShot(int(bytes.size()) + 2, socket, [socket] { socket->disconnectFromHost(); });
}

void ScriptedSmtpServer::send(int i, const QByteArray& bytes) { write(i, bytes, false); }

void ScriptedSmtpServer::close(int i)
{
    if (QTcpSocket* socket = connections_[i].socket)
        socket->disconnectFromHost();
}

bool ScriptedSmtpServer::waitUntilAllClosed()
{
    // The count is read anew on each pass, so connections accepted during a wait are covered too;
    // the 10 s bound applies to each connection.
    for (int i = 0; i < connectionCount(); ++i) {
        QTcpSocket* socket = connections_[i].socket;
        if (socket && socket->state() != QAbstractSocket::UnconnectedState) {
            QSignalSpy closed(socket, &QTcpSocket::disconnected);
            if (socket->state() != QAbstractSocket::UnconnectedState && !closed.wait(10000))
                return false;
        }
    }
    return true;
}

}  // namespace valdrin::test
