// The pieces of the mail component that need no server: reading replies out of
// arbitrary pieces of bytes, the text of the message, and the GB2312 bytes.

#include <QTest>

#include "ui/about/gb2312.h"
#include "ui/about/mail_text.h"
#include "ui/about/smtp_reply.h"

using namespace valdrin::ui;

class AboutMailTest : public QObject {
    Q_OBJECT
private slots:
    void repliesComeOutWholeFromAnyPieces_data();
    void repliesComeOutWholeFromAnyPieces();
    void overlongLineIsCut();
    void messageTextDoublesLeadingDots();
    void messageTextLeavesOutEmptyToLine();
    void gb2312EncodesChineseAndMarksTheRest();
};

void AboutMailTest::repliesComeOutWholeFromAnyPieces_data()
{
    QTest::addColumn<QByteArray>("stream");
    QTest::addColumn<QList<int>>("codes");
    QTest::addColumn<QList<QByteArray>>("lines");

    QTest::newRow("single line") << QByteArray("220 ready\r\n") << QList<int>{220}
                                 << QList<QByteArray>{"220 ready\r\n"};
    QTest::newRow("multi-line reply is one reply")
        << QByteArray("250-host\r\n250-SIZE 100\r\n250 HELP\r\n") << QList<int>{250}
        << QList<QByteArray>{"250 HELP\r\n"};
    QTest::newRow("several replies in one piece")
        << QByteArray("220 hi\r\n250-a\r\n250 b\r\n354 go\r\n") << QList<int>{220, 250, 354}
        << QList<QByteArray>{"220 hi\r\n", "250 b\r\n", "354 go\r\n"};
    QTest::newRow("number alone") << QByteArray("221\r\n") << QList<int>{221} << QList<QByteArray>{"221\r\n"};
    QTest::newRow("bare line feed") << QByteArray("250 ok\n") << QList<int>{250} << QList<QByteArray>{"250 ok\n"};
    QTest::newRow("unreadable line is refused everywhere")
        << QByteArray("hello there\r\n") << QList<int>{SmtpReply::kUnreadable}
        << QList<QByteArray>{"hello there\r\n"};
}

// Fed whole, and again one byte at a time: the same replies, none early.
void AboutMailTest::repliesComeOutWholeFromAnyPieces()
{
    QFETCH(QByteArray, stream);
    QFETCH(QList<int>, codes);
    QFETCH(QList<QByteArray>, lines);

    for (const bool byteByByte : {false, true}) {
        SmtpReplyReader reader;
        QList<int> gotCodes;
        QList<QByteArray> gotLines;
        auto drain = [&] {
            while (const auto reply = reader.take()) {
                gotCodes.append(reply->code);
                gotLines.append(reply->line);
            }
        };
        if (byteByByte) {
            for (qsizetype i = 0; i < stream.size(); ++i) {
                reader.feed(stream.mid(i, 1));
                drain();
                // The last reply is only taken once its last line has ended.
                if (i == stream.size() - 2)
                    QCOMPARE(gotCodes.size(), codes.size() - 1);
            }
        } else {
            reader.feed(stream);
            drain();
        }
        QCOMPARE(gotCodes, codes);
        QCOMPARE(gotLines, lines);
    }
}

void AboutMailTest::overlongLineIsCut()
{
    SmtpReplyReader reader;
    reader.feed(QByteArray("500 ") + QByteArray(SmtpReplyReader::kMaxLine * 2, 'x'));
    const auto reply = reader.take();
    QVERIFY(reply);
    QCOMPARE(reply->code, 500);
    QCOMPARE(reply->line.size(), SmtpReplyReader::kMaxLine);
}

void AboutMailTest::messageTextDoublesLeadingDots()
{
    TPostMessage message;
    message.FromAddress = QStringLiteral("a@b.test");
    message.ToAddress = QStringList{QStringLiteral("c@d.test"), QStringLiteral("e@f.test")};
    message.Subject = QStringLiteral("s");
    message.LocalProgram = QStringLiteral("m");
    message.Body = QStringList{QStringLiteral("."), QStringLiteral(".x"), QStringLiteral("a.b")};

    const QByteArray text = messageText(message);
    QVERIFY(text.startsWith("From: <a@b.test>\r\nTo: c@d.test,e@f.test\r\nSubject: s\r\nX-Mailer: m\r\n"));
    QVERIFY(text.endsWith("\r\n\r\n\r\n..\r\n..x\r\na.b\r\n"));
}

void AboutMailTest::messageTextLeavesOutEmptyToLine()
{
    TPostMessage message;
    message.FromName = QStringLiteral("N");
    message.FromAddress = QStringLiteral("a@b.test");
    message.ToCarbonCopy = QStringList{QStringLiteral("c@d.test")};
    const QByteArray text = messageText(message);
    QVERIFY(text.startsWith("From: N<a@b.test>\r\nSubject: \r\n"));
    QVERIFY(!text.contains("To:"));
    QVERIFY(!text.contains("c@d.test"));
}

void AboutMailTest::gb2312EncodesChineseAndMarksTheRest()
{
    QCOMPARE(toGb2312(QStringLiteral("板程序问题")), QByteArray("\xB0\xE5\xB3\xCC\xD0\xF2\xCE\xCA\xCC\xE2"));
    QCOMPARE(toGb2312(QStringLiteral("Hello from qox")), QByteArray("Hello from qox"));
    // Hangul and an emoji have no GB2312 code: one "?" each, the rest goes on.
    QCOMPARE(toGb2312(QStringLiteral("a한b😀c王")), QByteArray("a?b?c\xCD\xF5"));
    // Replies are read the same way; a stray byte keeps the line end after it.
    QCOMPARE(fromGb2312("550 \xB7\xA2\xBC\xFE\xC8\xCB\r\n"), QStringLiteral("550 发件人\r\n"));
    QCOMPARE(fromGb2312("550 \xB7\r\n"), QStringLiteral("550 ?\r\n"));
}

QTEST_GUILESS_MAIN(AboutMailTest)
#include "about_mail_test.moc"
