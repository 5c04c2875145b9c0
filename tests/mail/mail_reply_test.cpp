// The reply reader: replies come out whole from whatever pieces the bytes arrive in,
// lines outside the reply syntax end the reading, and a server cannot make it hold
// more than its bound.

#include <QTest>

#include "mail/smtp_reply.h"

using namespace valdrin::mail;

namespace {

const QString kTooLong = QStringLiteral("The mail server's reply is too long");

QString malformed(const QString& line)
{
    return QStringLiteral("The mail server sent a malformed reply: \"%1\"").arg(line);
}

QString failureText(const SmtpReplyReader& reader)
{
    return reader.failure() ? QString::fromStdString(reader.failure()->what()) : QString();
}

// Lines of `line` repeated, followed by `last`.
QByteArray linesThen(const QByteArray& line, qsizetype count, const QByteArray& last)
{
    return line.repeated(count) + last;
}

}  // namespace

class MailReplyTest : public QObject {
    Q_OBJECT
private slots:
    void repliesComeOutWholeFromAnyPieces_data();
    void repliesComeOutWholeFromAnyPieces();
    void lineOverTheCapEndsTheReading();
    void replyUpToTheBoundIsTaken_data();
    void replyUpToTheBoundIsTaken();
    void endlessStreamEndsAtTheBound_data();
    void endlessStreamEndsAtTheBound();
};

void MailReplyTest::repliesComeOutWholeFromAnyPieces_data()
{
    QTest::addColumn<QByteArray>("stream");
    QTest::addColumn<QList<int>>("codes");
    QTest::addColumn<QList<QByteArray>>("lines");
    QTest::addColumn<QString>("failure");  // empty: none

    QTest::newRow("single line") << QByteArray("220 ready\r\n") << QList<int>{220}
                                 << QList<QByteArray>{"220 ready\r\n"} << QString();
    QTest::newRow("multi-line reply is one reply")
        << QByteArray("250-host\r\n250-SIZE 100\r\n250 HELP\r\n") << QList<int>{250}
        << QList<QByteArray>{"250 HELP\r\n"} << QString();
    QTest::newRow("several replies in one piece")
        << QByteArray("220 hi\r\n250-a\r\n250 b\r\n354 go\r\n") << QList<int>{220, 250, 354}
        << QList<QByteArray>{"220 hi\r\n", "250 b\r\n", "354 go\r\n"} << QString();
    QTest::newRow("number alone") << QByteArray("221\r\n") << QList<int>{221} << QList<QByteArray>{"221\r\n"}
                                  << QString();
    QTest::newRow("bare line feed") << QByteArray("250 ok\n") << QList<int>{250} << QList<QByteArray>{"250 ok\n"}
                                    << QString();
    QTest::newRow("empty continuation line") << QByteArray("250-\r\n250 ok\r\n") << QList<int>{250}
                                             << QList<QByteArray>{"250 ok\r\n"} << QString();

    const QList<int> none;
    const QList<QByteArray> noLines;
    QTest::newRow("four digits") << QByteArray("2500 ok\r\n") << none << noLines << malformed("2500 ok");
    QTest::newRow("four digits, then a hyphen") << QByteArray("2250-more\r\n250 ok\r\n") << none << noLines
                                                << malformed("2250-more");
    QTest::newRow("two digits") << QByteArray("25 ok\r\n") << none << noLines << malformed("25 ok");
    QTest::newRow("last line with another number")
        << QByteArray("250-first\r\n251 last\r\n") << none << noLines << malformed("251 last");
    QTest::newRow("continuation lines with different numbers")
        << QByteArray("250-first\r\n251-second\r\n250 last\r\n") << none << noLines << malformed("251-second");
    QTest::newRow("no number") << QByteArray("hello there\r\n") << none << noLines << malformed("hello there");
    QTest::newRow("empty line") << QByteArray("\r\n") << none << noLines << malformed("");
    QTest::newRow("carriage return inside the number's end")
        << QByteArray("250\rX\r\n") << none << noLines << malformed("250␍X");
    QTest::newRow("NUL and escape shown") << QByteArray("25\0 \x1b[2J\r\n", 10) << none << noLines
                                          << malformed("25␀ ␛[2J");
}

// Fed whole and in pieces of 1, 2 and 7 bytes: the same replies, none early, and the
// same failure.
void MailReplyTest::repliesComeOutWholeFromAnyPieces()
{
    QFETCH(QByteArray, stream);
    QFETCH(QList<int>, codes);
    QFETCH(QList<QByteArray>, lines);
    QFETCH(QString, failure);

    for (const qsizetype pieceSize : {stream.size(), qsizetype(1), qsizetype(2), qsizetype(7)}) {
        SmtpReplyReader reader;
        QList<int> gotCodes;
        QList<QByteArray> gotLines;
        for (qsizetype at = 0; at < stream.size(); at += pieceSize) {
            reader.feed(QByteArrayView(stream).sliced(at, qMin(pieceSize, stream.size() - at)));
            while (const auto reply = reader.take()) {
                gotCodes.append(reply->code);
                gotLines.append(reply->line);
            }
            // The last reply is only taken once its last line has ended.
            if (failure.isEmpty() && at + pieceSize < stream.size())
                QVERIFY2(gotCodes.size() < codes.size(), qPrintable(QString::number(pieceSize)));
        }
        QCOMPARE(gotCodes, codes);
        QCOMPARE(gotLines, lines);
        QCOMPARE(failureText(reader), failure);
        if (!failure.isEmpty())
            QCOMPARE(reader.held(), 0);
    }
}

// A line of exactly the cap is a line; the byte that takes a line past it ends the
// reading then and there, rather than the line being cut into pieces that might parse.
void MailReplyTest::lineOverTheCapEndsTheReading()
{
    const QByteArray fill(SmtpReplyReader::kMaxLine - 6, 'x');
    SmtpReplyReader reader;
    reader.feed("250 " + fill + "\r\n");
    const auto reply = reader.take();
    QVERIFY(reply);
    QCOMPARE(reply->line.size(), SmtpReplyReader::kMaxLine);

    reader.feed("250 " + fill + "xx");
    QCOMPARE(reader.held(), SmtpReplyReader::kMaxLine);
    QVERIFY(!reader.failure());
    reader.feed("\n");
    QCOMPARE(failureText(reader), kTooLong);
    QCOMPARE(reader.held(), 0);
    // Nothing more is read after that.
    reader.feed("\n250 ok\r\n");
    QVERIFY(!reader.take());
    QCOMPARE(reader.held(), 0);
}

void MailReplyTest::replyUpToTheBoundIsTaken_data()
{
    QTest::addColumn<qsizetype>("extra");  // bytes beyond the bound
    QTest::newRow("exactly the bound") << qsizetype(0);
    QTest::newRow("one byte more") << qsizetype(1);
}

// A reply of 163 continuation lines of 100 bytes and a last line that brings it to the
// bound is taken, and so is the next such reply: the bound is per reply. One byte
// more is too long.
void MailReplyTest::replyUpToTheBoundIsTaken()
{
    QFETCH(qsizetype, extra);
    const QByteArray continuation = "250-" + QByteArray(94, 'c') + "\r\n";
    const qsizetype count = SmtpReplyReader::kMaxReply / continuation.size();
    const qsizetype lastSize = SmtpReplyReader::kMaxReply - count * continuation.size() + extra;
    const QByteArray last = "250 " + QByteArray(lastSize - 6, 'l') + "\r\n";
    const QByteArray reply = linesThen(continuation, count, last);
    QCOMPARE(reply.size(), SmtpReplyReader::kMaxReply + extra);

    SmtpReplyReader reader;
    for (int round = 0; round < 2; ++round) {
        reader.feed(reply);
        const auto taken = reader.take();
        QCOMPARE(taken.has_value(), extra == 0);
        QCOMPARE(failureText(reader), extra == 0 ? QString() : kTooLong);
        if (taken)
            QCOMPARE(taken->line, last);
    }
}

void MailReplyTest::endlessStreamEndsAtTheBound_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<qsizetype>("pieceSize");
    const QByteArray continuation = "250-" + QByteArray(60, 'x') + "\r\n";
    QTest::newRow("continuation lines, byte by byte") << continuation << qsizetype(1);
    QTest::newRow("continuation lines, in 1000-byte pieces") << continuation << qsizetype(1000);
    QTest::newRow("continuation lines, in 64 KiB pieces") << continuation << qsizetype(64 * 1024);
    QTest::newRow("whole replies sent ahead, in 1000-byte pieces") << QByteArray("250 ok\r\n") << qsizetype(1000);
}

// A server that never ends its reply, or sends replies ahead without end: the reading
// ends in the piece that takes it past the bound, and what the reader holds stays
// within it all the time.
void MailReplyTest::endlessStreamEndsAtTheBound()
{
    QFETCH(QByteArray, line);
    QFETCH(qsizetype, pieceSize);
    const QByteArray stream = line.repeated(pieceSize / line.size() + 2);

    SmtpReplyReader reader;
    qsizetype fed = 0;
    while (!reader.failure()) {
        const qsizetype at = fed % line.size();
        const QByteArray piece = stream.mid(at, pieceSize);
        QVERIFY(fed <= SmtpReplyReader::kMaxReply);  // it would have ended by now
        reader.feed(piece);
        fed += piece.size();
        QVERIFY(reader.held() <= SmtpReplyReader::kMaxReply);
    }
    QCOMPARE(failureText(reader), kTooLong);
    QVERIFY(fed > SmtpReplyReader::kMaxReply);
    QVERIFY(reader.mostHeld() <= SmtpReplyReader::kMaxReply);
    QCOMPARE(reader.held(), 0);
}

QTEST_GUILESS_MAIN(MailReplyTest)
#include "mail_reply_test.moc"
