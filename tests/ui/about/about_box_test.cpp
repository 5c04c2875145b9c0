// The About dialog through its real widgets: the contact line's colours under the
// mouse, the modal life of the dialog, and the problem-report mail sent by clicking
// the contact line, against scripted servers on 127.0.0.1 and a real SMTP server.

#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

#include "failure/failure.h"
#include "scripted_smtp_server.h"
#include "ui/about/about_box.h"
#include "ui/about/about_dialog.h"
#include "ui/about/about_settings.h"
#include "ui/about/bevel_panel.h"
#include "ui/about/dialog_label.h"
#include "ui/about/smtp_client.h"
#include "ui/common/fonts.h"
#include "ui/common/message_box.h"

using namespace valdrin::ui;
using valdrin::test::ScriptedSmtpServer;
using valdrin::test::SmtpScript;

namespace {

using namespace std::chrono_literals;

// Long enough never to be hit by a server that answers; short for the silent ones.
constexpr auto kAnsweringBound = 10s;
constexpr auto kSilentBound = 250ms;
const QString kSilentTimeout = QStringLiteral("Timed out after 0.25 s waiting for the reply of the mail server.");

QByteArray commands(std::initializer_list<const char*> lines)
{
    QByteArray bytes;
    for (const char* line : lines)
        bytes += QByteArray(line) + "\r\n";
    return bytes;
}

// The message as it must go out for the test settings, with n body lines, and the
// "." that ends it.
QByteArray message(int bodyLines)
{
    QByteArray text =
        "From: \xCD\xF5\xB9\xA4<tester@example.invalid>\r\n"  // 王工 in GB2312
        "To: chief@example.invalid\r\n"
        "Subject: \xB0\xE5\xB3\xCC\xD0\xF2\xCE\xCA\xCC\xE2\r\n"  // 板程序问题 in GB2312
        "X-Mailer: msimn.exe\r\n"
        "Mime-Version: 1.0\r\n"
        "Content-Type: text/plain;" +
        QByteArray(24, ' ') + "charset=us-ascii\r\n\r\n\r\n";
    for (int i = 0; i < bodyLines; ++i)
        text += "Hello from qox\r\n";
    return text;
}

const QByteArray kUpToData = commands({"HELO tester", "RSET", "MAIL FROM:<tester@example.invalid>",
                                       "RCPT TO:<chief@example.invalid>", "DATA"});

QByteArray fullExchange(int bodyLines) { return kUpToData + message(bodyLines) + ".\r\nQUIT\r\n"; }

quint16 closedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

}  // namespace

class AboutBoxTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void dialogShowsItsTextsAndRoles();
    void freshDialogCarriesTheDeploymentSettings();
    void contactLineColourFollowsTheMouse();
    void showAboutBoxOpensANewDialogEveryTime_data();
    void showAboutBoxOpensANewDialogEveryTime();

    void exchangeFollowsTheServersReplies_data();
    void exchangeFollowsTheServersReplies();
    void silentServerHitsTheBound_data();
    void silentServerHitsTheBound();
    void clicksInOneDialogShareTheComponentsState();
    void failedSendKeepsConnectionAndRecipients();
    void failedConnectThenSuccessDeliversTwoLines();
    void connectFailures_data();
    void connectFailures();
    void hostNameIsLookedUp();
    void missingSenderIsIncompleteHeader();
    void sendWithoutConnectionIsNotConnected();
    void dialogWhileAnExchangeWaits();
    void reopenedDialogStartsAfresh();
    void deliveryToARealSmtpServer();

private:
    void pointAt(quint16 port);
    void click() { QTest::mouseClick(box_->Label4, Qt::LeftButton); }
    void moveTo(QWidget* widget, QPoint pos);
    QStringList reports() const;

    std::unique_ptr<TAboutBox> box_;
    QList<MessageRequest> requests_;
};

void AboutBoxTest::init()
{
    requests_.clear();
    setMessagePresenter([this](const MessageRequest& request) { requests_.append(request); });
    box_ = std::make_unique<TAboutBox>();
    box_->show();
    QVERIFY(QTest::qWaitForWindowExposed(box_.get()));
}

void AboutBoxTest::cleanup()
{
    box_.reset();
    setMessagePresenter({});
}

// The component's settings of the tests: sender 王工, one recipient, a server on
// 127.0.0.1 at port.
void AboutBoxTest::pointAt(quint16 port)
{
    SmtpClient& mail = *box_->NMSMTP1;
    mail.Host = QStringLiteral("127.0.0.1");
    mail.Port = port;
    mail.UserID = QStringLiteral("tester");
    mail.PostMessage.FromAddress = QStringLiteral("tester@example.invalid");
    mail.PostMessage.FromName = QStringLiteral("王工");
    mail.PostMessage.ToAddress = QStringList{QStringLiteral("chief@example.invalid")};
    mail.waitBound = kAnsweringBound;
}

void AboutBoxTest::moveTo(QWidget* widget, QPoint pos)
{
    QTest::mouseMove(box_->windowHandle(), widget->mapTo(box_.get(), pos));
}

// The texts of the error reports shown so far; each must be a stop box captioned
// with the application title.
QStringList AboutBoxTest::reports() const
{
    QStringList texts;
    for (const MessageRequest& request : requests_) {
        if (request.caption != QStringLiteral("Valdrin") || request.icon != MessageIcon::Stop)
            texts.append(QStringLiteral("<not an error report: %1>").arg(request.caption));
        texts.append(request.text);
    }
    return texts;
}

void AboutBoxTest::dialogShowsItsTextsAndRoles()
{
    TAboutBox& box = *box_;
    QCOMPARE(box.objectName(), QStringLiteral("AboutBox"));
    QCOMPARE(box.windowTitle(), QStringLiteral("关于"));
    QCOMPARE(box.size(), QSize(298, 213));
    QCOMPARE(box.minimumSize(), box.maximumSize());
    QCOMPARE(box.Panel2->geometry(), QRect(8, 8, 282, 155));
    QCOMPARE(box.Label1->text(), QStringLiteral("Valdrin计算器"));
    QVERIFY(box.Label1->font().bold());
    QCOMPARE(box.Label2->text(), aboutSettings().productLine1);
    QCOMPARE(box.Label3->text(), aboutSettings().productLine2);
    QCOMPARE(box.Label4->text(),
             QStringLiteral("若发现问题,请将数据文件及问题的简要说明发至") + aboutSettings().contactAddress);
    QCOMPARE(box.Label4->geometry(), QRect(17, 116, 248, 32));
    QVERIFY(box.Label4->wordWrap());
    QVERIFY(box.Label4->alignment() & Qt::AlignHCenter);
    // The contact line takes two lines and they fit its height; so does every other
    // label's single line.
    QCOMPARE(box.Label4->lineCount(), 2);
    QCOMPARE(box.Label4->lineCount() * box.Label4->linePitch(), box.Label4->height());
    for (const DialogLabel* label : {box.Label1, box.Label2, box.Label3}) {
        QCOMPARE(label->lineCount(), 1);
        QVERIFY(label->linePitch() <= label->height());
    }
    QCOMPARE(box.Label4->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(box.Button1->text(), QStringLiteral("确  定"));
    QCOMPARE(box.Button1->geometry(), QRect(112, 173, 75, 25));
    QVERIFY(box.Button1->isDefault());
    QCOMPARE(box.findChild<SmtpClient*>(QStringLiteral("NMSMTP1")), box.NMSMTP1);
}

void AboutBoxTest::freshDialogCarriesTheDeploymentSettings()
{
    const SmtpClient& mail = *box_->NMSMTP1;
    const AboutSettings& settings = aboutSettings();
    QCOMPARE(mail.Host, settings.host);
    QCOMPARE(mail.Port, quint16(25));
    QCOMPARE(mail.ReportLevel, 0);
    QCOMPARE(mail.UserID, settings.userId);
    QCOMPARE(mail.PostMessage.FromAddress, settings.fromAddress);
    QCOMPARE(mail.PostMessage.FromName, settings.fromName);
    QCOMPARE(mail.PostMessage.ToAddress, QStringList{settings.toAddress});
    QVERIFY(mail.PostMessage.ToCarbonCopy.isEmpty());
    QVERIFY(mail.PostMessage.ToBlindCarbonCopy.isEmpty());
    QVERIFY(mail.PostMessage.Attachments.isEmpty());
    QCOMPARE(mail.PostMessage.Subject, QStringLiteral("板程序问题"));
    QCOMPARE(mail.PostMessage.LocalProgram, QStringLiteral("msimn.exe"));
    QVERIFY(mail.PostMessage.Body.isEmpty());
    QVERIFY(mail.ClearParams);
    QVERIFY(!mail.isConnected());
    // A fresh build never mails a stranger.
    QCOMPARE(settings.host, QStringLiteral("127.0.0.1"));
}

void AboutBoxTest::contactLineColourFollowsTheMouse()
{
    TAboutBox& box = *box_;
    auto colour = [&box] { return box.Label4->palette().color(QPalette::WindowText); };
    const QPoint onLine = box.Label4->rect().center();
    const QPoint onPanel(4, 100);  // below the product lines, above the contact line

    QCOMPARE(colour(), QColor(Qt::black));
    moveTo(box.Label4, onLine);
    QCOMPARE(colour(), QColor(Qt::blue));
    // Over another label the contact line keeps its colour.
    moveTo(box.Label1, box.Label1->rect().center());
    QCOMPARE(colour(), QColor(Qt::blue));
    moveTo(box.Panel2, onPanel);
    QCOMPARE(colour(), QColor(Qt::black));
    moveTo(box.Label4, onLine);
    QCOMPARE(colour(), QColor(Qt::blue));
    // Leaving the panel for the dialog's own surface, or the dialog altogether,
    // straight from the line leaves it blue.
    moveTo(&box, QPoint(4, 200));
    QCOMPARE(colour(), QColor(Qt::blue));
    moveTo(box.Label4, onLine);
    moveTo(&box, QPoint(-30, -30));
    QCOMPARE(colour(), QColor(Qt::blue));
}

void AboutBoxTest::showAboutBoxOpensANewDialogEveryTime_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("OK button") << QStringLiteral("button");
    QTest::newRow("Enter") << QStringLiteral("enter");
    QTest::newRow("Esc") << QStringLiteral("esc");
    QTest::newRow("close box") << QStringLiteral("close");
}

void AboutBoxTest::showAboutBoxOpensANewDialogEveryTime()
{
    QFETCH(QString, how);
    box_.reset();
    QWidget owner;
    owner.show();

    QList<QPointer<TAboutBox>> seen;
    QList<int> bodySizes;
    QList<QWidget*> owners;
    for (int round = 0; round < 2; ++round) {
        QTimer::singleShot(0, this, [&] {
            auto* box = qobject_cast<TAboutBox*>(QApplication::activeModalWidget());
            if (!box)
                return;  // the exec below would then wait: the test times out loudly
            seen.append(box);
            owners.append(box->parentWidget());
            bodySizes.append(int(box->NMSMTP1->PostMessage.Body.size()));
            box->NMSMTP1->PostMessage.Body.append(QStringLiteral("from this dialog only"));
            if (how == QLatin1String("button"))
                QTest::mouseClick(box->Button1, Qt::LeftButton);
            else if (how == QLatin1String("enter"))
                QTest::keyClick(box, Qt::Key_Return);
            else if (how == QLatin1String("esc"))
                QTest::keyClick(box, Qt::Key_Escape);
            else
                box->close();
        });
        showAboutBox(&owner);
    }
    QCOMPARE(seen.size(), 2);
    // Each call had a dialog of its own, owned by the caller while it lived, and
    // destroyed when it closed; nothing of the first reached the second.
    QVERIFY(seen[0].isNull());
    QVERIFY(seen[1].isNull());
    QCOMPARE(bodySizes, (QList<int>{0, 0}));
    QCOMPARE(owners, (QList<QWidget*>{&owner, &owner}));
    QVERIFY(owner.findChildren<TAboutBox*>().isEmpty());
}

void AboutBoxTest::exchangeFollowsTheServersReplies_data()
{
    QTest::addColumn<SmtpScript>("script");
    QTest::addColumn<QByteArray>("received");
    QTest::addColumn<QString>("report");  // empty: none
    QTest::addColumn<bool>("connectedAfter");

    const SmtpScript ok;
    const QByteArray helo = "HELO tester\r\n";
    const QByteArray upToMail = commands({"HELO tester", "RSET", "MAIL FROM:<tester@example.invalid>"});
    const QByteArray upToEnd = kUpToData + message(1) + ".\r\n";

    QTest::newRow("accepted: exactly the expected bytes") << ok << fullExchange(1) << QString() << false;

    QTest::newRow("greeting 421") << SmtpScript(ok).with("GREETING", "421 busy\r\n") << QByteArray("QUIT\r\n")
                                  << QStringLiteral("421 busy\r\n") << false;
    QTest::newRow("greeting 400") << SmtpScript(ok).with("GREETING", "400 odd\r\n") << QByteArray("QUIT\r\n")
                                  << QStringLiteral("400 odd\r\n") << false;
    QTest::newRow("greeting 399 accepted")
        << SmtpScript(ok).with("GREETING", "399 odd\r\n") << fullExchange(1) << QString() << false;
    QTest::newRow("greeting unreadable") << SmtpScript(ok).with("GREETING", "hello\r\n") << QByteArray("QUIT\r\n")
                                         << QStringLiteral("hello\r\n") << false;

    QTest::newRow("HELO 300") << SmtpScript(ok).with("HELO", "300 odd\r\n") << helo + "QUIT\r\n"
                              << QStringLiteral("Authentication failed.") << false;
    QTest::newRow("HELO 554") << SmtpScript(ok).with("HELO", "554 go away\r\n") << helo + "QUIT\r\n"
                              << QStringLiteral("Authentication failed.") << false;

    QTest::newRow("RSET 421") << SmtpScript(ok).with("RSET", "421 closing\r\n") << helo + "RSET\r\n"
                              << QStringLiteral("421 closing\r\n") << true;
    QTest::newRow("MAIL 550") << SmtpScript(ok).with("MAIL", "550 no sender\r\n") << upToMail
                              << QStringLiteral("550 no sender\r\n") << true;
    QTest::newRow("MAIL 451 multi-line shows its last line")
        << SmtpScript(ok).with("MAIL", "451-not now\r\n451 later\r\n") << upToMail << QStringLiteral("451 later\r\n")
        << true;
    QTest::newRow("MAIL 550 in Chinese")
        << SmtpScript(ok).with("MAIL", "550 \xB7\xA2\xBC\xFE\xC8\xCB\xB2\xBB\xB4\xE6\xD4\xDA\r\n") << upToMail
        << QStringLiteral("550 发件人不存在\r\n") << true;
    QTest::newRow("RCPT refused, passed over")
        << SmtpScript(ok).with("RCPT", "550 no such user\r\n") << fullExchange(1) << QString() << false;
    QTest::newRow("RCPT refused, DATA 554")
        << SmtpScript(ok).with("RCPT", "550 no such user\r\n").with("DATA", "554 no valid recipients\r\n")
        << kUpToData << QStringLiteral("554 no valid recipients\r\n") << true;
    QTest::newRow("DATA 451") << SmtpScript(ok).with("DATA", "451 later\r\n") << kUpToData
                              << QStringLiteral("451 later\r\n") << true;
    QTest::newRow("end of data 552") << SmtpScript(ok).with(".", "552 too big\r\n") << upToEnd
                                     << QStringLiteral("552 too big\r\n") << true;
    QTest::newRow("end of data 400") << SmtpScript(ok).with(".", "400 odd\r\n") << upToEnd
                                     << QStringLiteral("400 odd\r\n") << true;

    QTest::newRow("QUIT 421") << SmtpScript(ok).with("QUIT", "421 shutting down\r\n", true) << fullExchange(1)
                              << QStringLiteral("421 shutting down\r\n") << false;
    QTest::newRow("QUIT 340") << SmtpScript(ok).with("QUIT", "340 odd\r\n") << fullExchange(1)
                              << QStringLiteral("340 odd\r\n") << false;
    QTest::newRow("QUIT 339 accepted") << SmtpScript(ok).with("QUIT", "339 odd\r\n") << fullExchange(1)
                                       << QString() << false;
    QTest::newRow("QUIT answered by closing") << SmtpScript(ok).with("QUIT", "", true) << fullExchange(1)
                                              << QString() << false;

    QTest::newRow("multi-line replies")
        << SmtpScript(ok)
               .with("GREETING", "220-first\r\n220-second\r\n220 ready\r\n")
               .with("HELO", "250-test.invalid\r\n250-SIZE 1000\r\n250 HELP\r\n")
        << fullExchange(1) << QString() << false;
    SmtpScript trickled;
    trickled.trickle = true;
    trickled.with("HELO", "250-test.invalid\r\n250 HELP\r\n");
    QTest::newRow("replies arriving byte by byte") << trickled << fullExchange(1) << QString() << false;
    QTest::newRow("two replies in one packet")
        << SmtpScript(ok).with("GREETING", "220 ready\r\n250 test.invalid\r\n").with("HELO", "")
        << fullExchange(1) << QString() << false;

    QTest::newRow("closed instead of greeting")
        << SmtpScript(ok).with("GREETING", "", true) << QByteArray()
        << QStringLiteral("Connection closed by the mail server.") << false;
    QTest::newRow("closed instead of answering DATA")
        << SmtpScript(ok).with("DATA", "", true) << kUpToData
        << QStringLiteral("Connection closed by the mail server.") << false;
}

void AboutBoxTest::exchangeFollowsTheServersReplies()
{
    QFETCH(SmtpScript, script);
    QFETCH(QByteArray, received);
    QFETCH(QString, report);
    QFETCH(bool, connectedAfter);

    ScriptedSmtpServer server;
    server.queue(script);
    pointAt(server.port());
    click();

    QCOMPARE(reports(), report.isEmpty() ? QStringList() : QStringList{report});
    QVERIFY(box_->isVisible());
    QCOMPARE(box_->NMSMTP1->isConnected(), connectedAfter);
    if (!connectedAfter)
        QVERIFY(server.waitUntilAllClosed());
    QCOMPARE(server.connectionCount(), 1);
    QCOMPARE(server.received(0), received);
    // Only a successful send empties the recipients.
    QCOMPARE(box_->NMSMTP1->PostMessage.ToAddress.isEmpty(), received.contains("QUIT") && received.contains("DATA"));
    QCOMPARE(box_->NMSMTP1->PostMessage.Body, QStringList{QStringLiteral("Hello from qox")});
}

void AboutBoxTest::silentServerHitsTheBound_data()
{
    QTest::addColumn<SmtpScript>("script");
    QTest::addColumn<QByteArray>("received");
    QTest::newRow("no greeting") << SmtpScript().with("GREETING", "") << QByteArray();
    QTest::newRow("greeting cut short") << SmtpScript().with("GREETING", "220-first\r\n220 rea") << QByteArray();
    QTest::newRow("no answer to HELO") << SmtpScript().with("HELO", "") << QByteArray("HELO tester\r\n");
    QTest::newRow("no answer to the data") << SmtpScript().with(".", "") << kUpToData + message(1) + ".\r\n";
    QTest::newRow("no answer to QUIT") << SmtpScript().with("QUIT", "") << fullExchange(1);
}

// A server that accepts and then says nothing holds the dialog no longer than the
// bound; the connection is dropped, so the next click starts afresh.
void AboutBoxTest::silentServerHitsTheBound()
{
    QFETCH(SmtpScript, script);
    QFETCH(QByteArray, received);

    ScriptedSmtpServer server;
    server.queue(script);
    pointAt(server.port());
    box_->NMSMTP1->waitBound = kSilentBound;
    click();

    QCOMPARE(reports(), QStringList{kSilentTimeout});
    QVERIFY(!box_->NMSMTP1->isConnected());
    QVERIFY(server.waitUntilAllClosed());
    QCOMPARE(server.received(0), received);
}

void AboutBoxTest::clicksInOneDialogShareTheComponentsState()
{
    ScriptedSmtpServer server;
    pointAt(server.port());

    click();
    QVERIFY(reports().isEmpty());
    QVERIFY(server.waitUntilAllClosed());
    QCOMPARE(server.received(0), fullExchange(1));

    // The recipients went with the successful send: a new connection and HELO, then
    // the send fails before anything is sent, and the connection stays open.
    click();
    QCOMPARE(reports(), QStringList{QStringLiteral("Incomplete Header.")});
    QCOMPARE(server.connectionCount(), 2);
    QCOMPARE(server.received(1), QByteArray("HELO tester\r\n"));
    QVERIFY(server.isOpen(1));

    click();
    QCOMPARE(reports(), (QStringList{QStringLiteral("Incomplete Header."), QStringLiteral("Already connected.")}));
    QCOMPARE(server.connectionCount(), 2);
    QCOMPARE(server.received(1), QByteArray("HELO tester\r\n"));
    QCOMPARE(box_->NMSMTP1->PostMessage.Body.size(), 3);

    // The server ends the idle connection; the component notices and connects anew.
    server.close(1);
    QTRY_VERIFY(!box_->NMSMTP1->isConnected());
    click();
    QCOMPARE(reports().size(), 3);
    QCOMPARE(reports().last(), QStringLiteral("Incomplete Header."));
    QCOMPARE(server.connectionCount(), 3);
    QCOMPARE(server.received(2), QByteArray("HELO tester\r\n"));
}

void AboutBoxTest::failedSendKeepsConnectionAndRecipients()
{
    ScriptedSmtpServer server;
    server.queue(SmtpScript().with("DATA", "451 try later\r\n"));
    pointAt(server.port());

    click();
    click();
    QCOMPARE(reports(), (QStringList{QStringLiteral("451 try later\r\n"), QStringLiteral("Already connected.")}));
    QCOMPARE(server.connectionCount(), 1);

    server.close(0);
    QTRY_VERIFY(!box_->NMSMTP1->isConnected());
    click();
    QCOMPARE(reports().size(), 2);
    QVERIFY(server.waitUntilAllClosed());
    QCOMPARE(server.received(1), fullExchange(3));
}

void AboutBoxTest::failedConnectThenSuccessDeliversTwoLines()
{
    ScriptedSmtpServer server;
    pointAt(closedPort());
    click();
    QCOMPARE(reports(), QStringList{QStringLiteral("Connection Failed.")});
    QVERIFY(!box_->NMSMTP1->isConnected());

    box_->NMSMTP1->Port = server.port();
    click();
    QCOMPARE(reports().size(), 1);
    QVERIFY(server.waitUntilAllClosed());
    QCOMPARE(server.received(0), fullExchange(2));
}

void AboutBoxTest::connectFailures_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<bool>("portClosed");
    QTest::addColumn<QString>("report");
    // A name that cannot be written as a host name fails in the lookup itself, before any
    // name server is asked, so nothing leaves the machine.
    QTest::newRow("unknown host") << QStringLiteral("no such mail host") << false
                                  << QStringLiteral("Null Remote Address.");
    QTest::newRow("empty host") << QString() << false << QStringLiteral("Null Remote Address.");
    QTest::newRow("refused port") << QStringLiteral("127.0.0.1") << true << QStringLiteral("Connection Failed.");
}

void AboutBoxTest::connectFailures()
{
    QFETCH(QString, host);
    QFETCH(bool, portClosed);
    QFETCH(QString, report);

    pointAt(portClosed ? closedPort() : quint16(25));
    box_->NMSMTP1->Host = host;
    click();
    QCOMPARE(reports(), QStringList{report});
    QVERIFY(!box_->NMSMTP1->isConnected());
    QVERIFY(box_->isVisible());
}

// Whether the hosts file names 127.0.0.1 "localhost", so that looking the name up asks
// no name server.
bool hostsFileNamesLocalhost()
{
    QFile hosts(QStringLiteral("/etc/hosts"));
    if (!hosts.open(QIODevice::ReadOnly))
        return false;
    while (!hosts.atEnd()) {
        const QList<QByteArray> fields = hosts.readLine().simplified().split(' ');
        if (fields.size() >= 2 && fields[0] == "127.0.0.1" && fields.mid(1).contains("localhost"))
            return true;
    }
    return false;
}

void AboutBoxTest::hostNameIsLookedUp()
{
    if (!hostsFileNamesLocalhost())
        QSKIP("/etc/hosts does not name 127.0.0.1 localhost; the lookup would ask a name server");
    ScriptedSmtpServer server;  // on 127.0.0.1, which "localhost" names first
    pointAt(server.port());
    box_->NMSMTP1->Host = QStringLiteral("localhost");
    click();
    QVERIFY(reports().isEmpty());
    QVERIFY(server.waitUntilAllClosed());
    QCOMPARE(server.received(0), fullExchange(1));
}

void AboutBoxTest::missingSenderIsIncompleteHeader()
{
    ScriptedSmtpServer server;
    pointAt(server.port());
    box_->NMSMTP1->PostMessage.FromAddress.clear();
    click();
    QCOMPARE(reports(), QStringList{QStringLiteral("Incomplete Header.")});
    QCOMPARE(server.received(0), QByteArray("HELO tester\r\n"));
    QVERIFY(box_->NMSMTP1->isConnected());
}

// The dialog always connects first; called on its own, send finds no connection.
void AboutBoxTest::sendWithoutConnectionIsNotConnected()
{
    QString text;
    try {
        box_->NMSMTP1->sendMail();
    } catch (const valdrin::Failure& failure) {
        text = QString::fromStdString(failure.what());
    }
    QCOMPARE(text, QStringLiteral("Not Connected"));
}

// While the component waits the dialog goes on handling its events: it repaints,
// a second click on the line is ignored, and a close waits for the exchange's end.
void AboutBoxTest::dialogWhileAnExchangeWaits()
{
    ScriptedSmtpServer server;
    server.queue(SmtpScript().with("GREETING", ""));
    pointAt(server.port());

    bool repainted = false;
    int bodyDuringWait = -1;
    bool closedDuringWait = true;
    server.onConnection = [&](int connection) {
        QTimer::singleShot(0, this, [&, connection] {
            box_->Label1->setText(QStringLiteral("repaint"));
            repainted = QTest::qWaitForWindowExposed(box_.get());
            box_->Label1->setText(QStringLiteral("Valdrin计算器"));
            click();
            bodyDuringWait = int(box_->NMSMTP1->PostMessage.Body.size());
            QTest::mouseClick(box_->Button1, Qt::LeftButton);
            closedDuringWait = !box_->isVisible();
            server.send(connection, "220 late but here\r\n");
        });
    };
    click();

    QVERIFY(repainted);
    QCOMPARE(bodyDuringWait, 1);
    QVERIFY(!closedDuringWait);
    QVERIFY(reports().isEmpty());
    QVERIFY(!box_->isVisible());
    QCOMPARE(box_->result(), int(QDialog::Accepted));
    QVERIFY(server.waitUntilAllClosed());
    QCOMPARE(server.connectionCount(), 1);
    QCOMPARE(server.received(0), fullExchange(1));
}

void AboutBoxTest::reopenedDialogStartsAfresh()
{
    ScriptedSmtpServer server;
    pointAt(server.port());
    click();
    QVERIFY(reports().isEmpty());

    box_ = std::make_unique<TAboutBox>();
    box_->show();
    const QString recipient = aboutSettings().toAddress;
    QCOMPARE(box_->NMSMTP1->PostMessage.ToAddress, QStringList{recipient});
    pointAt(server.port());
    click();
    QVERIFY(reports().isEmpty());
    QVERIFY(server.waitUntilAllClosed());
    QCOMPARE(server.received(1), fullExchange(1));
}

void AboutBoxTest::deliveryToARealSmtpServer()
{
    const QString python = QStringLiteral("/usr/bin/python3");
    if (QProcess::execute(python, {QStringLiteral("-c"), QStringLiteral("import aiosmtpd")}) != 0)
        QSKIP("Debian's python3-aiosmtpd is not installed for /usr/bin/python3");

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString output = dir.filePath(QStringLiteral("received.jsonl"));
    const quint16 port = closedPort();

    QProcess sink;
    sink.start(python, {QStringLiteral(VALDRIN_ABOUT_TEST_DIR "/smtp_sink.py"), QString::number(port), output});
    const auto stop = qScopeGuard([&sink] {
        sink.closeWriteChannel();
        if (!sink.waitForFinished(10000)) {
            sink.kill();
            sink.waitForFinished();
        }
    });
    QVERIFY(sink.waitForStarted());
    while (!sink.canReadLine())
        QVERIFY2(sink.waitForReadyRead(20000), qPrintable(sink.readAllStandardError()));
    QCOMPARE(sink.readLine().trimmed(), QByteArray("ready"));

    pointAt(port);
    click();
    QCOMPARE(reports(), QStringList());

    QFile file(output);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> records = file.readAll().split('\n');
    QCOMPARE(records.size(), 2);  // one message, one trailing line end
    const QJsonObject record = QJsonDocument::fromJson(records[0]).object();
    QCOMPARE(record.value("helo").toString(), QStringLiteral("tester"));
    QCOMPARE(record.value("mail_from").toString(), QStringLiteral("tester@example.invalid"));
    QCOMPARE(record.value("rcpt_tos").toArray(), QJsonArray{QStringLiteral("chief@example.invalid")});
    QCOMPARE(QByteArray::fromHex(record.value("content").toString().toLatin1()), message(1));
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    installFontSubstitutes();
    AboutBoxTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "about_box_test.moc"
