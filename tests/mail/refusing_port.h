#pragma once
// A port on 127.0.0.1 that refuses connections: a TCP socket is bound to it but does
// not listen, and it stays bound as long as this object lives, so nothing else can
// take the port while a test connects to it.

#include <QTcpSocket>

namespace valdrin::test {

class RefusingPort {
public:
    // Binds a free port; false if that fails.
    bool bind() { return socket_.bind(QHostAddress::LocalHost, 0); }
    quint16 port() const { return socket_.localPort(); }

private:
    QTcpSocket socket_;
};

}  // namespace valdrin::test
