#pragma once
// The About dialog: it names the program and shows the contact line; a click on that
// line sends the problem-report mail through the dialog's mail client.

#include <QDialog>
#include <optional>

class QPushButton;

namespace valdrin::mail {
class SmtpClient;
}

namespace valdrin::ui {

class DialogLabel;

class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* owner = nullptr);

    // A close asked for while the mail exchange is waiting takes effect when the
    // exchange is over, so the dialog never goes away under a running handler.
    void done(int result) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void configureMail();
    // The mouse over the panel outside its labels: the contact line turns black.
    void onPanelHovered();
    // The mouse over the contact line: it turns blue.
    void onContactLineHovered();
    // One more body line, then connect, send, disconnect.
    void onContactLineClicked();

    DialogLabel* contactLine_;
    QPushButton* okButton_;
    mail::SmtpClient* mailClient_;
    bool exchanging_ = false;
    std::optional<int> closeAfterExchange_;
};

// "关  于": creates a new About dialog owned by owner, shows it modally and destroys
// it when it closes, also when showing it fails.
void showAboutDialog(QWidget* owner);

}  // namespace valdrin::ui
