#pragma once
// A scripted SMTP server on 127.0.0.1 for the tests: it answers each command with
// the reply its script names, records every byte it receives, and can stay silent,
// close instead of answering, hand out its replies one byte at a time, or answer
// with the same bytes over and over.

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QMetaType>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <functional>

namespace valdrin::test {

struct ServerReply {
    QByteArray bytes;      // empty: say nothing
    bool close = false;    // close the connection after the bytes
    bool endless = false;  // send the bytes again and again while the client listens
};

// What one connection answers. Verbs: "GREETING", "HELO", "RSET", "MAIL", "RCPT",
// "DATA", "." (end of the data), "QUIT".
struct SmtpScript {
    QMap<QByteArray, ServerReply> replies{
        {"GREETING", {"220 test.invalid ready\r\n"}},
        {"HELO", {"250 test.invalid\r\n"}},
        {"RSET", {"250 reset\r\n"}},
        {"MAIL", {"250 sender ok\r\n"}},
        {"RCPT", {"250 recipient ok\r\n"}},
        {"DATA", {"354 go ahead\r\n"}},
        {".", {"250 queued\r\n"}},
        {"QUIT", {"221 bye\r\n", true}},
    };
    bool trickle = false;  // send every reply one byte per write

    SmtpScript& with(const QByteArray& verb, const QByteArray& bytes, bool close = false)
    {
        replies[verb] = {bytes, close, false};
        return *this;
    }
    SmtpScript& endlessly(const QByteArray& verb, const QByteArray& bytes)
    {
        replies[verb] = {bytes, false, true};
        return *this;
    }
};

class ScriptedSmtpServer : public QObject {
    Q_OBJECT
public:
    ScriptedSmtpServer();
    ~ScriptedSmtpServer() override;

    // Starts listening on 127.0.0.1 at a free port; false if it cannot.
    bool listen();
    quint16 port() const { return server_.serverPort(); }

    // Scripts for the next connections, in order; after them the default script.
    void queue(const SmtpScript& script) { scripts_.append(script); }
    // Called for every new connection before the greeting goes out.
    std::function<void(int connection)> onConnection;
    // Called once connection i has answered verb ("GREETING" for the greeting) from
    // its script: its reply is on the way, or the script says nothing; an endless
    // reply counts as answered only when kEndlessLimit bytes of it are out.
    std::function<void(int connection, const QByteArray& verb)> onAnswered;
    // Where an endless reply gives up on a client that keeps listening.
    static constexpr qsizetype kEndlessLimit = qsizetype(64) << 20;

    int connectionCount() const { return int(connections_.size()); }
    // Everything connection number i (from 0) has received so far.
    QByteArray received(int i) const { return connections_.at(i).received; }
    bool isOpen(int i) const;
    // Sends bytes on connection i, outside the script.
    void send(int i, const QByteArray& bytes);
    // Closes connection i from the server side.
    void close(int i);
    // Lets the event loop run until every connection is closed; false if that
    // has not happened within a generous bound.
    bool waitUntilAllClosed();

private:
    struct Connection {
        QPointer<QTcpSocket> socket;
        SmtpScript script;
        QByteArray received;
        QByteArray pending;  // received bytes not yet taken as a command
        bool inData = false;
        QByteArray endlessChunk;  // an endless reply's bytes, repeated; empty when none runs
        QByteArray endlessVerb;
        qsizetype endlessLeft = 0;
    };

    void accept();
    void read(int i);
    void answer(int i, const QByteArray& verb);
    void write(int i, const QByteArray& bytes, bool closeAfter);
    void keepSendingEndlessly(int i);

    QTcpServer server_;
    QList<SmtpScript> scripts_;
    QList<Connection> connections_;
};

}  // namespace valdrin::test

Q_DECLARE_METATYPE(valdrin::test::SmtpScript)
