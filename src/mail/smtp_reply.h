#pragma once
// Splits what the server sends into replies. A reply is one or more lines; every
// line but the last has a "-" after its three-digit number ("250-first", "250 last").
// Bytes may come in any pieces: a reply split over several reads, or several replies
// in one read.

#include <QByteArray>
#include <optional>

namespace valdrin::mail {

struct SmtpReply {
    // The number of the reply; a last line that does not start with three digits
    // counts as kUnreadable, which every check of the exchange refuses.
    int code = 0;
    // The last line exactly as received, with its line end.
    QByteArray line;

    static constexpr int kUnreadable = 999;
};

class SmtpReplyReader {
public:
    // Longest line kept whole; a longer run without a line end is cut there, so a
    // misbehaving server cannot grow the buffer without end.
    static constexpr qsizetype kMaxLine = 1000;

    void feed(const QByteArray& bytes) { buffer_ += bytes; }
    // The next complete reply, taken out of the buffer; nothing while it is incomplete.
    std::optional<SmtpReply> take();
    void clear() { buffer_.clear(); }

private:
    QByteArray buffer_;
};

}  // namespace valdrin::mail
