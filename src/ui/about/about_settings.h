#pragma once
// The deployment settings of the About dialog, fixed when the program is built
// (CMake cache variables VALDRIN_MAIL_* and VALDRIN_ABOUT_*). Nothing is read at run time.

#include <QString>

namespace valdrin::ui {

struct AboutSettings {
    QString host;            // SMTP server taking the problem report
    QString userId;          // argument of HELO
    QString fromAddress;     // sender mailbox
    QString fromName;        // sender's personal name in the From line
    QString toAddress;       // the one recipient
    QString contactAddress;  // shown at the end of the contact line
    QString productLine1;    // Label2
    QString productLine2;    // Label3
};

const AboutSettings& aboutSettings();

}  // namespace valdrin::ui
