#pragma once
// Where the problem-report mail goes and who sends it, fixed when the program is
// built (CMake cache variables VALDRIN_MAIL_*). Nothing is read at run time.

#include <QString>

namespace valdrin::mail {

struct MailSettings {
    QString host;         // SMTP server taking the problem report
    QString userId;       // argument of HELO
    QString fromAddress;  // sender mailbox
    QString fromName;     // sender's personal name in the From line
    QString toAddress;    // the one recipient
};

const MailSettings& mailSettings();

}  // namespace valdrin::mail
