#pragma once
// The exchange the mail tests expect: the client's settings for a server on
// 127.0.0.1, and the bytes that server must receive.

#include <QByteArray>
#include <initializer_list>

namespace valdrin::mail {
class SmtpClient;
}

namespace valdrin::test {

// Sender 王工 <tester@example.invalid>, HELO tester, the one recipient
// chief@example.invalid, the server on 127.0.0.1 at port.
void pointAt(mail::SmtpClient& client, quint16 port);

// The lines, each followed by CR LF.
QByteArray commands(std::initializer_list<const char*> lines);

// The message as it must go out for the test settings with the problem report's
// subject and mailer name, and bodyLines lines "Hello from qox".
QByteArray expectedMessage(int bodyLines);

// HELO to DATA, as they follow one another in a send.
QByteArray upToData();

// Everything from HELO to QUIT for a message of bodyLines lines.
QByteArray fullExchange(int bodyLines);

}  // namespace valdrin::test
