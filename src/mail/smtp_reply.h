#pragma once
// Splits what the server sends into replies. A reply is one or more lines, each of
// three digits followed by "-" (more lines follow), by a blank, or by the line end
// (its last line): "250-first", "250 last". All lines of a reply carry the same
// number. Bytes may come in any pieces: a reply split over several reads, or several
// replies in one read.
//
// A server cannot make the reader hold much: lines of a reply before its last are
// checked and dropped, and a reply longer than kMaxReply, or a line longer than
// kMaxLine, ends the reading with ReplyTooLong the moment the excess arrives. A line
// that breaks the syntax ends it with MalformedReply.

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <optional>

#include "failure/failure.h"

namespace valdrin::mail {

struct SmtpReply {
    int code = 0;     // the three digits
    QByteArray line;  // the last line exactly as received, with its line end
};

class SmtpReplyReader {
public:
    // Longest line, line end included.
    static constexpr qsizetype kMaxLine = 1000;
    // Most bytes received and not yet taken: one reply as a whole, with any
    // replies the server sent ahead of it.
    static constexpr qsizetype kMaxReply = 16 * 1024;

    void feed(QByteArrayView bytes);
    // The next complete reply, taken out; nothing while it is incomplete or once
    // the bytes have broken the protocol.
    std::optional<SmtpReply> take();
    // Why the bytes are no reply stream, once they are not; the reader then drops
    // what it held and takes no more bytes until clear().
    const std::optional<Failure>& failure() const { return failure_; }
    void clear();

    // Bytes kept now, and the most kept at any one time since construction or clear().
    qsizetype held() const { return line_.size() + readyLineBytes_; }
    qsizetype mostHeld() const { return mostHeld_; }

private:
    struct ReadAhead {
        SmtpReply reply;
        qsizetype streamBytes;  // all its lines as received
    };

    void endLine();
    void breakOff(FailureKind kind, const QByteArray& line = {});

    QByteArray line_;               // the line being received
    std::optional<int> replyCode_;  // the number of the reply's lines so far
    QList<ReadAhead> ready_;        // complete replies not yet taken
    qsizetype readyLineBytes_ = 0;  // their last lines, which are kept
    qsizetype readyStreamBytes_ = 0;
    qsizetype untaken_ = 0;  // bytes received since the last reply taken
    qsizetype mostHeld_ = 0;
    std::optional<Failure> failure_;
};

}  // namespace valdrin::mail
