// The reply reader: replies come out whole from whatever pieces the bytes arrive in.

#include <QTest>

#include "mail/smtp_reply.h"

using namespace valdrin::mail;

class MailReplyTest : public QObject {
    Q_OBJECT
private slots:
    void repliesComeOutWholeFromAnyPieces_data();
    void repliesComeOutWholeFromAnyPieces();
    void overlongLineIsCut();
};

void MailReplyTest::repliesComeOutWholeFromAnyPieces_data()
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
void MailReplyTest::repliesComeOutWholeFromAnyPieces()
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

void MailReplyTest::overlongLineIsCut()
{
    SmtpReplyReader reader;
    reader.feed(QByteArray("500 ") + QByteArray(SmtpReplyReader::kMaxLine * 2, 'x'));
    const auto reply = reader.take();
    QVERIFY(reply);
    QCOMPARE(reply->code, 500);
    QCOMPARE(reply->line.size(), SmtpReplyReader::kMaxLine);
}

QTEST_GUILESS_MAIN(MailReplyTest)
#include "mail_reply_test.moc"
