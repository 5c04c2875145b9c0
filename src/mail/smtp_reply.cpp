/*
 * Cuts the server's byte stream into lines and the lines into whole replies, which queue up until
 * take hands them out in order. feed collects bytes up to each LF and endLine checks the finished
 * line. Of a multi-line reply only the last line is kept, though all its bytes count against the
 * limit until it is taken. The first error drops everything queued, and later bytes are ignored
 * until clear.
 */
#include "smtp_reply.h"

#include <algorithm>
#include <utility>

#include "gb2312.h"
#include "visible_text.h"

namespace valdrin::mail {

namespace {

struct LineShape {
    int code;
    bool last;
};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The number of a whole line (ending in LF) and whether it ends its reply; nothing
// for a line outside the reply syntax.
std::optional<LineShape> shapeOf(QByteArrayView line)
{
    // Four bytes make the shortest whole line: three digits and a bare LF.
    if (line.size() < 4 || !isDigit(line[0]) || !isDigit(line[1]) || !isDigit(line[2]))
        return std::nullopt;
    const int code = (line[0] - '0') * 100 + (line[1] - '0') * 10 + (line[2] - '0');
    const QByteArrayView rest = line.sliced(3);
    if (rest.startsWith('-'))
        return LineShape{code, false};
    if (rest.startsWith(' ') || rest == "\r\n" || rest == "\n")
        return LineShape{code, true};
    return std::nullopt;
}

// The line without its line end, in the mail's code page, control bytes visible.
std::string shown(QByteArrayView line)
{
    if (line.endsWith('\n'))
        line.chop(line.endsWith("\r\n") ? 2 : 1);
    return withVisibleControls(fromGb2312(line.toByteArray())).toStdString();
}

}  // namespace

void SmtpReplyReader::feed(QByteArrayView bytes)
{
    while (!bytes.isEmpty() && !failure_) {
        const qsizetype newline = bytes.indexOf('\n');
        const qsizetype piece = newline < 0 ? bytes.size() : newline + 1;
        // Checked before the append, so neither limit is exceeded even by a line whose LF has not
        // come yet.
        if (line_.size() + piece > kMaxLine || untaken_ + piece > kMaxReply)
            return breakOff(FailureKind::ReplyTooLong);
        line_.append(bytes.first(piece));
        untaken_ += piece;
        mostHeld_ = std::max(mostHeld_, held());
        bytes = bytes.sliced(piece);
        if (newline >= 0)
            endLine();
    }
}

void SmtpReplyReader::endLine()
{
    // The line moves into a local because breakOff clears the reader, line_ included, before it
    // formats the text.
    const QByteArray line = std::exchange(line_, {});
    const std::optional<LineShape> shape = shapeOf(line);
    if (!shape || (replyCode_ && *replyCode_ != shape->code))
        return breakOff(FailureKind::MalformedReply, line);
    if (!shape->last) {
        replyCode_ = shape->code;  // the line itself is not needed any more
        return;
    }
    replyCode_.reset();
    // Everything untaken that no queued reply accounts for belongs to this one: "250-a" and "250
    // b", each with CR LF, give 14 stream bytes but a kept line of 7.
    const qsizetype streamBytes = untaken_ - readyStreamBytes_;
    ready_.append({SmtpReply{shape->code, line}, streamBytes});
    readyLineBytes_ += line.size();
    readyStreamBytes_ += streamBytes;
}

std::optional<SmtpReply> SmtpReplyReader::take()
{
    if (ready_.isEmpty())
        return std::nullopt;
    ReadAhead next = ready_.takeFirst();
    readyLineBytes_ -= next.reply.line.size();
    readyStreamBytes_ -= next.streamBytes;
    untaken_ -= next.streamBytes;
    return std::move(next.reply);
}

void SmtpReplyReader::clear()
{
    *this = SmtpReplyReader();
}

void SmtpReplyReader::breakOff(FailureKind kind, const QByteArray& line)
{
    const qsizetype mostHeld = mostHeld_;
    clear();
    mostHeld_ = mostHeld;  // still the most ever held
    failure_.emplace(kind, kind == FailureKind::MalformedReply ? shown(line) : std::string());
}

}  // namespace valdrin::mail
