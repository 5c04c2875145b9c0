/*
 * Sets up a mail client and builds the bytes a server should then receive from it. The addresses
 * and user name are literals on both sides, so a change in pointAt() has to be repeated in the
 * expected bytes.
 */
#include "test_exchange.h"

#include <QStringList>

#include "mail/smtp_client.h"

namespace valdrin::test {

void pointAt(mail::SmtpClient& client, quint16 port)
{
    client.host = QStringLiteral("127.0.0.1");
    client.port = port;
    client.userId = QStringLiteral("tester");
    client.message.fromAddress = QStringLiteral("tester@example.invalid");
    client.message.fromName = QStringLiteral("王工");
    client.message.toAddresses = QStringList{QStringLiteral("chief@example.invalid")};
}

QByteArray commands(std::initializer_list<const char*> lines)
{
    QByteArray bytes;
    for (const char* line : lines)
        bytes += QByteArray(line) + "\r\n";
    return bytes;
}

QByteArray expectedMessage(int bodyLines)
{
    // Three line ends follow the charset: one ends the header line, one is the blank separator,
    // one is an empty first body line.
    QByteArray text =
        "From: \xCD\xF5\xB9\xA4<tester@example.invalid>\r\n"  // 王工 in GB2312
        "To: chief@example.invalid\r\n"
        "Subject: \xB0\xE5\xB3\xCC\xD0\xF2\xCE\xCA\xCC\xE2\r\n"  // 板程序问题 in GB2312
        "X-Mailer: msimn.exe\r\n"
        "Mime-Version: 1.0\r\n"
        "Content-Type: text/plain;" +
        QByteArray(24, ' ') + "charset=us-ascii\r\n\r\n\r\n";
    for (int i = 0; i < bodyLines; ++i)
        text += "Hello from qox\r\n";
    return text;
}

QByteArray upToData()
{
    return commands({"HELO tester", "RSET", "MAIL FROM:<tester@example.invalid>", "RCPT TO:<chief@example.invalid>",
                     "DATA"});
}

// The message ends in CR LF even with no body lines, so the dot gets its own line.
QByteArray fullExchange(int bodyLines) { return upToData() + expectedMessage(bodyLines) + ".\r\nQUIT\r\n"; }

}  // namespace valdrin::test
