#pragma once
// What the mail client sends: who sends to whom, the header texts and the body lines.

#include <QString>
#include <QStringList>

namespace valdrin::mail {

struct MailMessage {
    QString fromAddress;       // MAIL FROM and the From line
    QString fromName;          // the From line, right before "<address>"
    QStringList toAddresses;   // RCPT TO each, and the To line
    QStringList ccAddresses;   // RCPT TO each, after the To addresses; no header line
    QStringList bccAddresses;  // RCPT TO each, after the copies; no header line
    QString subject;
    QString mailerName;        // the X-Mailer line
    QStringList bodyLines;
};

}  // namespace valdrin::mail
