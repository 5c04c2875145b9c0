#pragma once
// TAboutBox: the About dialog. It names the program and shows the contact line;
// a click on that line sends the problem-report mail through NMSMTP1.

#include <QDialog>
#include <optional>

class QPushButton;

namespace valdrin::ui {

class BevelPanel;
class DialogLabel;
class SmtpClient;

class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* owner = nullptr);

    // Mouse over the panel outside its labels: the contact line turns black.
    void Panel2MouseMove();
    // Mouse over the contact line: it turns blue.
    void Label4MouseMove();
    // Contact line clicked: one more body line, then connect, send, disconnect.
    void Label4Click();

    BevelPanel* Panel2;
    DialogLabel* Label1;
    DialogLabel* Label2;
    DialogLabel* Label3;
    DialogLabel* Label4;
    QPushButton* Button1;
    SmtpClient* NMSMTP1;

    // A close asked for while the mail exchange is waiting takes effect when the
    // exchange is over, so the dialog never goes away under a running handler.
    void done(int result) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void setupMail();
    bool exchanging_ = false;
    std::optional<int> closeAfterExchange_;
};

// The line every click adds to the mail's body.
inline constexpr const char* kReportBodyLine = "Hello from qox";
// The contact line before the contact address.
inline constexpr const char* kContactText = "若发现问题,请将数据文件及问题的简要说明发至";

}  // namespace valdrin::ui
