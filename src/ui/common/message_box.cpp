#include "message_box.h"

#include <QMessageBox>

namespace valdrin::ui {

namespace {
MessagePresenter& presenter()
{
    static MessagePresenter instance;
    return instance;
}

// A box wraps its text only at blanks, so one long run without a blank (a server's
// reply line, say) would stretch it across the screen and clip the rest. Zero-width
// break opportunities inside such runs let it wrap; the text reads the same.
QString wrappable(const QString& text)
{
    constexpr int kLongestRun = 32;
    const QChar kBreak(0x200B);
    QString out;
    out.reserve(text.size() + text.size() / kLongestRun);
    int run = 0;
    for (const QChar c : text) {
        if (c.isSpace())
            run = 0;
        else if (++run > kLongestRun && !c.isLowSurrogate()) {
            out += kBreak;
            run = 1;
        }
        out += c;
    }
    return out;
}

void showRealBox(const MessageRequest& request)
{
    QMessageBox box(request.icon == MessageIcon::Warning ? QMessageBox::Warning : QMessageBox::Critical,
                    request.caption, wrappable(request.text), QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}
}  // namespace

void showMessage(const MessageRequest& request)
{
    if (presenter())
        presenter()(request);
    else
        showRealBox(request);
}

void setMessagePresenter(MessagePresenter p) { presenter() = std::move(p); }

}  // namespace valdrin::ui
