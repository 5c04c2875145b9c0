#pragma once
// The text of the mail as it goes out after DATA, and the command lines of the
// exchange, already in the bytes written to the server.

#include <QByteArray>
#include <QString>

#include "mail_message.h"

namespace valdrin::mail {

// One command line: the text in GB2312 followed by CR LF.
QByteArray commandLine(const QString& text);

// The header lines (From, To when there are recipients, Subject, X-Mailer,
// Mime-Version, Content-Type), the empty line ending the header, one more empty
// line, then the body lines with a leading "." doubled; every line ends in CR LF.
// The "." that ends the data is not part of it.
QByteArray messageText(const MailMessage& message);

}  // namespace valdrin::mail
