#pragma once
// A server's reply line made fit for a message box. A NUL would end the failure's
// C string early, and other control bytes show as nothing; each becomes its symbol
// from the Unicode Control Pictures block (NUL as "␀", CR as "␍", DEL as "␡").

#include <QString>

namespace valdrin::mail {

// Every NUL replaced by "␀"; all else, line end included, stays as it is.
QString withVisibleNul(QString text);

// Every C0 control character and DEL replaced by its control picture.
QString withVisibleControls(QString text);

}  // namespace valdrin::mail
