#pragma once
// The mail goes out in the Simplified Chinese code page: every text of the exchange
// (commands and message) is turned into GB2312 bytes before it is written.

#include <QByteArray>
#include <QString>

namespace valdrin::ui {

// GB2312 bytes of text (ASCII stays as it is). A character the code page lacks
// becomes "?", as the Windows conversion of the original mailer does.
QByteArray toGb2312(const QString& text);

}  // namespace valdrin::ui
