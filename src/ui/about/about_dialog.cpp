#include "about_dialog.h"

#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <utility>

#include "about_settings.h"
#include "bevel_panel.h"
#include "dialog_label.h"
#include "mail/mail_settings.h"
#include "mail/smtp_client.h"
#include "ui/common/error_report.h"
#include "ui/common/interface_language.h"
#include "ui/common/placement.h"
#include "ui/common/window_colours.h"

namespace valdrin::ui {

namespace {

// The contact line before the contact address.
constexpr const char* kContactText = "若发现问题,请将数据文件及问题的简要说明发至";
// The line every click adds to the mail's body.
constexpr const char* kReportBodyLine = "Hello from qox";

QFont pixelFont(const char* family, int pixels, bool bold = false)
{
    QFont font(QString::fromUtf8(family));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

void setTextColour(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

DialogLabel* makeLabel(QWidget* panel, const char* name, const QRect& place, const QString& text)
{
    auto* label = new DialogLabel(panel);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(place);
    label->setText(text);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextColour(label, Qt::black);
    return label;
}

}  // namespace

AboutDialog::AboutDialog(QWidget* owner) : QDialog(owner)
{
    const AboutSettings& settings = aboutSettings();

    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(translated("关于"));
    useWindowPalette(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(298, 213);
    setFont(pixelFont("MS Sans Serif", 11));

    auto* panel = new BevelPanel(this);
    panel->setObjectName(QStringLiteral("Panel2"));
    panel->setGeometry(8, 8, 282, 155);
    panel->setFont(pixelFont("宋体", 16));
    setTextColour(panel, Qt::black);

    DialogLabel* title = makeLabel(panel, "Label1", {49, 19, 189, 16}, translated("Valdrin计算器"));
    title->setFont(pixelFont("宋体", 16, true));
    title->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    title->setWordWrap(true);

    DialogLabel* productLine1 = makeLabel(panel, "Label2", {73, 54, 137, 16}, settings.productLine1);
    productLine1->setFont(pixelFont("Arial", 14));

    DialogLabel* productLine2 = makeLabel(panel, "Label3", {95, 75, 88, 16}, settings.productLine2);
    productLine2->setWordWrap(true);

    contactLine_ = makeLabel(panel, "Label4", {17, 116, 248, 32},
                             translated(kContactText) + settings.contactAddress);
    contactLine_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    contactLine_->setWordWrap(true);
    contactLine_->setCursor(Qt::PointingHandCursor);
    contactLine_->setMouseTracking(true);

    okButton_ = new QPushButton(translated("确  定"), this);
    okButton_->setObjectName(QStringLiteral("Button1"));
    okButton_->setGeometry(112, 173, 75, 25);
    okButton_->setFont(pixelFont("宋体", 16));
    setTextColour(okButton_, Qt::black);
    QPalette buttonPalette = okButton_->palette();
    buttonPalette.setColor(QPalette::ButtonText, Qt::black);
    okButton_->setPalette(buttonPalette);
    okButton_->setDefault(true);
    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);

    // The contact line is reached with Tab and sent with Enter or Space; the dialog
    // opens with the focus on OK, so Enter alone never sends a mail.
    contactLine_->setFocusPolicy(Qt::TabFocus);
    QWidget::setTabOrder(okButton_, contactLine_);
    okButton_->setFocus();

    mailClient_ = new mail::SmtpClient(this);
    mailClient_->setObjectName(QStringLiteral("NMSMTP1"));
    configureMail();

    connect(panel, &BevelPanel::mouseMoved, this, &AboutDialog::onPanelHovered);
    connect(contactLine_, &DialogLabel::mouseMoved, this, &AboutDialog::onContactLineHovered);
    connect(contactLine_, &DialogLabel::clicked, this, &AboutDialog::onContactLineClicked);
}

// The problem report: the deployment's sender, recipient and server, and a fixed
// subject and mailer name. Port, recipient clearing and the wait bound keep the
// client's defaults.
void AboutDialog::configureMail()
{
    const mail::MailSettings& settings = mail::mailSettings();
    mailClient_->host = settings.host;
    mailClient_->userId = settings.userId;
    mailClient_->message.fromAddress = settings.fromAddress;
    mailClient_->message.fromName = settings.fromName;
    mailClient_->message.toAddresses = QStringList{settings.toAddress};
    mailClient_->message.subject = QStringLiteral("板程序问题");
    mailClient_->message.mailerName = QStringLiteral("msimn.exe");
}

void AboutDialog::onPanelHovered() { setTextColour(contactLine_, Qt::black); }

void AboutDialog::onContactLineHovered() { setTextColour(contactLine_, Qt::blue); }

void AboutDialog::onContactLineClicked()
{
    guarded([this] {
        // The exchange waits in a local event loop, so the line can be clicked again
        // meanwhile; such a click is ignored.
        if (exchanging_)
            return;
        exchanging_ = true;
        const auto over = qScopeGuard([this] { exchanging_ = false; });

        mailClient_->message.bodyLines.append(QString::fromUtf8(kReportBodyLine));
        mailClient_->connectToServer();
        mailClient_->sendMail();
        mailClient_->disconnectFromServer();
    });
    if (!exchanging_ && closeAfterExchange_)
        QDialog::done(*std::exchange(closeAfterExchange_, std::nullopt));
}

void AboutDialog::done(int result)
{
    if (exchanging_) {
        closeAfterExchange_ = result;
        return;
    }
    QDialog::done(result);
}

// Esc works the OK button, which is the dialog's cancel button as well.
void AboutDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        okButton_->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void showAboutDialog(QWidget* owner)
{
    // A new dialog for every call, gone on every way out. The guarded pointer copes
    // with an owner that took the dialog with it in the meantime.
    QPointer<AboutDialog> dialog = new AboutDialog(owner);
    const auto destroy = qScopeGuard([&dialog] { delete dialog.data(); });

    centreOnScreen(dialog);
    dialog->exec();
}

}  // namespace valdrin::ui
