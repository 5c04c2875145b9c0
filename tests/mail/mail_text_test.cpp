// The bytes the mail client writes: the text of the message and the GB2312 code page.

#include <QTest>

#include "mail/gb2312.h"
#include "mail/mail_text.h"

using namespace valdrin::mail;

class MailTextTest : public QObject {
    Q_OBJECT
private slots:
    void messageTextDoublesLeadingDots();
    void messageTextLeavesOutEmptyToLine();
    void gb2312EncodesChineseAndMarksTheRest();
};

void MailTextTest::messageTextDoublesLeadingDots()
{
    MailMessage message;
    message.fromAddress = QStringLiteral("a@b.test");
    message.toAddresses = QStringList{QStringLiteral("c@d.test"), QStringLiteral("e@f.test")};
    message.subject = QStringLiteral("s");
    message.mailerName = QStringLiteral("m");
    message.bodyLines = QStringList{QStringLiteral("."), QStringLiteral(".x"), QStringLiteral("a.b")};

    const QByteArray text = messageText(message);
    QVERIFY(text.startsWith("From: <a@b.test>\r\nTo: c@d.test,e@f.test\r\nSubject: s\r\nX-Mailer: m\r\n"));
    QVERIFY(text.endsWith("\r\n\r\n\r\n..\r\n..x\r\na.b\r\n"));
}

void MailTextTest::messageTextLeavesOutEmptyToLine()
{
    MailMessage message;
    message.fromName = QStringLiteral("N");
    message.fromAddress = QStringLiteral("a@b.test");
    message.ccAddresses = QStringList{QStringLiteral("c@d.test")};
    const QByteArray text = messageText(message);
    QVERIFY(text.startsWith("From: N<a@b.test>\r\nSubject: \r\n"));
    QVERIFY(!text.contains("To:"));
    QVERIFY(!text.contains("c@d.test"));
}

void MailTextTest::gb2312EncodesChineseAndMarksTheRest()
{
    QCOMPARE(toGb2312(QStringLiteral("板程序问题")), QByteArray("\xB0\xE5\xB3\xCC\xD0\xF2\xCE\xCA\xCC\xE2"));
    QCOMPARE(toGb2312(QStringLiteral("Hello from qox")), QByteArray("Hello from qox"));
    // Hangul and an emoji have no GB2312 code: one "?" each, the rest goes on.
    QCOMPARE(toGb2312(QStringLiteral("a한b😀c王")), QByteArray("a?b?c\xCD\xF5"));
    // Replies are read the same way; a stray byte keeps the line end after it.
    QCOMPARE(fromGb2312("550 \xB7\xA2\xBC\xFE\xC8\xCB\r\n"), QStringLiteral("550 发件人\r\n"));
    QCOMPARE(fromGb2312("550 \xB7\r\n"), QStringLiteral("550 ?\r\n"));
}

QTEST_GUILESS_MAIN(MailTextTest)
#include "mail_text_test.moc"
