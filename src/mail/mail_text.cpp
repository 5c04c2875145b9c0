#include "mail_text.h"

#include "gb2312.h"

namespace valdrin::mail {

namespace {
const QByteArray kLineEnd = QByteArrayLiteral("\r\n");
}

QByteArray commandLine(const QString& text) { return toGb2312(text) + kLineEnd; }

QByteArray messageText(const MailMessage& message)
{
    QByteArray text;
    auto line = [&text](const QString& content) { text += toGb2312(content) + kLineEnd; };

    // The name runs straight into the "<" of the address, and the header texts go
    // out as raw code-page bytes, not as encoded words: that is what the receiving
    // side of this mail expects.
    line(QStringLiteral("From: ") + message.fromName + QLatin1Char('<') + message.fromAddress +
         QLatin1Char('>'));
    if (!message.toAddresses.isEmpty())
        line(QStringLiteral("To: ") + message.toAddresses.join(QLatin1Char(',')));
    line(QStringLiteral("Subject") + QStringLiteral(": ") + message.subject);
    line(QStringLiteral("X-Mailer") + QStringLiteral(": ") + message.mailerName);
    line(QStringLiteral("Mime-Version: 1.0"));
    line(QStringLiteral("Content-Type: text/plain;") + QString(24, QLatin1Char(' ')) +
         QStringLiteral("charset=us-ascii"));
    line(QString());  // end of the header
    line(QString());  // first line of the body as received
    for (const QString& body : message.bodyLines)
        line(body.startsWith(QLatin1Char('.')) ? QLatin1Char('.') + body : body);
    return text;
}

}  // namespace valdrin::mail
