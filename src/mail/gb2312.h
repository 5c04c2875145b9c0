#pragma once
// The mail goes out in the Simplified Chinese code page: every text of the exchange
// (commands and message) is turned into GB2312 bytes before it is written, and the
// server's replies are read in the same code page.

#include <QByteArray>
#include <QString>

namespace valdrin::mail {

// GB2312 bytes of text (ASCII stays as it is). A character the code page lacks
// becomes "?", as in the Windows code-page conversion.
QByteArray toGb2312(const QString& text);

// The text of GB2312 bytes, such as a server's reply line; bytes that are no
// GB2312 character become "?".
QString fromGb2312(const QByteArray& bytes);

}  // namespace valdrin::mail
