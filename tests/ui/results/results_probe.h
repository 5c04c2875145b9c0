#pragma once
// Drives a modal results dialog from inside its own message loop: a zero timer fires
// once the dialog runs, hands it to an inspector, then closes it the chosen way. A
// dialog that is still open after that is closed anyway, so no test can hang.

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "ui/results/ok_bottom_dlg.h"

namespace valdrin::ui::testing {

enum class CloseBy { Button, Enter, CloseBox };

struct ModalVisit {
    bool seen = false;             // the timer found a TOKBottomDlg as the modal window
    bool closedByAction = false;   // the close action alone hid it
    QPointer<TOKBottomDlg> dialog; // null again once the dialog is destroyed
};

class ModalProbe {
public:
    using Inspector = std::function<void(TOKBottomDlg&)>;

    explicit ModalProbe(Inspector inspect, CloseBy how = CloseBy::Button)
        : inspect_(std::move(inspect)), how_(how)
    {
        timer_.setSingleShot(true);
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [this] { visit(); });
        timer_.start();
    }
    // A timer that never fired (no dialog came up) must not fire in a later test.
    ~ModalProbe() { timer_.stop(); }

    const ModalVisit& result() const { return visit_; }

private:
    void visit()
    {
        auto* dialog = qobject_cast<TOKBottomDlg*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        visit_.seen = true;
        visit_.dialog = dialog;
        if (inspect_)
            inspect_(*dialog);
        if (!dialog->isVisible())
            return;  // the inspector closed it itself
        switch (how_) {
        case CloseBy::Button:
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("Button1")), Qt::LeftButton);
            break;
        case CloseBy::Enter: {
            QWidget* target = dialog->focusWidget() ? dialog->focusWidget() : dialog;
            QTest::keyClick(target, Qt::Key_Return);
            break;
        }
        case CloseBy::CloseBox:
            dialog->close();  // the same close request the window manager's box sends
            break;
        }
        visit_.closedByAction = !dialog->isVisible();
        if (dialog->isVisible())
            dialog->done(QDialog::Rejected);
    }

    Inspector inspect_;
    CloseBy how_;
    QTimer timer_;
    ModalVisit visit_;
};

}  // namespace valdrin::ui::testing
