#include "message_box.h"

#include <QMessageBox>

namespace valdrin::ui {

namespace {
MessagePresenter& presenter()
{
    static MessagePresenter instance;
    return instance;
}

void showRealBox(const MessageRequest& request)
{
    QMessageBox box(request.icon == MessageIcon::Warning ? QMessageBox::Warning : QMessageBox::Critical,
                    request.caption, request.text, QMessageBox::Ok);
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
