#include "visible_text.h"

namespace valdrin::mail {

namespace {

constexpr char16_t kControlPictures = u'\u2400';  // "␀"; the C0 controls follow in order
constexpr char16_t kDeletePicture = u'\u2421';    // "␡"

}  // namespace

QString withVisibleNul(QString text)
{
    text.replace(QChar(u'\0'), QChar(kControlPictures));
    return text;
}

QString withVisibleControls(QString text)
{
    for (QChar& c : text) {
        if (c.unicode() < 0x20)
            c = QChar(static_cast<char16_t>(kControlPictures + c.unicode()));
        else if (c.unicode() == 0x7F)
            c = QChar(kDeletePicture);
    }
    return text;
}

}  // namespace valdrin::mail
