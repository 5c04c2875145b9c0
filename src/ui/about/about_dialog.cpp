#include "about_dialog.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <utility>

#include "about_settings.h"
#include "bevel_panel.h"
#include "dialog_label.h"
#include "smtp_client.h"
#include "ui/common/error_report.h"

namespace valdrin::ui {

namespace {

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

TAboutBox::TAboutBox(QWidget* owner) : QDialog(owner)
{
    const AboutSettings& settings = aboutSettings();

    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("关于"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(298, 213);
    setFont(pixelFont("MS Sans Serif", 11));

    Panel2 = new BevelPanel(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setGeometry(8, 8, 282, 155);
    Panel2->setFont(pixelFont("宋体", 16));
    setTextColour(Panel2, Qt::black);

    Label1 = makeLabel(Panel2, "Label1", {49, 19, 189, 16}, QStringLiteral("Valdrin计算器"));
    Label1->setFont(pixelFont("宋体", 16, true));
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1->setWordWrap(true);

    Label2 = makeLabel(Panel2, "Label2", {73, 54, 137, 16}, settings.productLine1);
    Label2->setFont(pixelFont("Arial", 14));

    Label3 = makeLabel(Panel2, "Label3", {95, 75, 88, 16}, settings.productLine2);
    Label3->setWordWrap(true);

    Label4 = makeLabel(Panel2, "Label4", {17, 116, 248, 32},
                       QString::fromUtf8(kContactText) + settings.contactAddress);
    Label4->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label4->setWordWrap(true);
    Label4->setCursor(Qt::PointingHandCursor);
    Label4->setMouseTracking(true);

    Button1 = new QPushButton(QStringLiteral("确  定"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(112, 173, 75, 25);
    Button1->setFont(pixelFont("宋体", 16));
    setTextColour(Button1, Qt::black);
    QPalette buttonPalette = Button1->palette();
    buttonPalette.setColor(QPalette::ButtonText, Qt::black);
    Button1->setPalette(buttonPalette);
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);

    NMSMTP1 = new SmtpClient(this);
    NMSMTP1->setObjectName(QStringLiteral("NMSMTP1"));
    setupMail();

    connect(Panel2, &BevelPanel::mouseMoved, this, &TAboutBox::Panel2MouseMove);
    connect(Label4, &DialogLabel::mouseMoved, this, &TAboutBox::Label4MouseMove);
    connect(Label4, &DialogLabel::clicked, this, &TAboutBox::Label4Click);
}

void TAboutBox::setupMail()
{
    const AboutSettings& settings = aboutSettings();
    NMSMTP1->Host = settings.host;
    NMSMTP1->Port = 25;
    NMSMTP1->ReportLevel = 0;
    NMSMTP1->UserID = settings.userId;
    NMSMTP1->PostMessage.FromAddress = settings.fromAddress;
    NMSMTP1->PostMessage.FromName = settings.fromName;
    NMSMTP1->PostMessage.ToAddress = QStringList{settings.toAddress};
    NMSMTP1->PostMessage.Subject = QStringLiteral("板程序问题");
    NMSMTP1->PostMessage.LocalProgram = QStringLiteral("msimn.exe");
    NMSMTP1->EncodeType = TEncodeType::uuMime;
    NMSMTP1->ClearParams = true;
    NMSMTP1->SubType = TSubType::mtPlain;
}

void TAboutBox::Panel2MouseMove() { setTextColour(Label4, Qt::black); }

void TAboutBox::Label4MouseMove() { setTextColour(Label4, Qt::blue); }

void TAboutBox::Label4Click()
{
    guarded([this] {
        // The exchange waits in a local event loop, so the line can be clicked again
        // meanwhile; such a click is ignored.
        if (exchanging_)
            return;
        exchanging_ = true;
        const auto over = qScopeGuard([this] { exchanging_ = false; });

        NMSMTP1->PostMessage.Body.append(QString::fromUtf8(kReportBodyLine));
        NMSMTP1->connectToServer();
        NMSMTP1->sendMail();
        NMSMTP1->disconnectFromServer();
    });
    if (!exchanging_ && closeAfterExchange_)
        QDialog::done(*std::exchange(closeAfterExchange_, std::nullopt));
}

void TAboutBox::done(int result)
{
    if (exchanging_) {
        closeAfterExchange_ = result;
        return;
    }
    QDialog::done(result);
}

// Esc works the OK button, which is the dialog's cancel button as well.
void TAboutBox::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        Button1->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace valdrin::ui
