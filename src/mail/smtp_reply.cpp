#include "smtp_reply.h"

namespace valdrin::mail {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool hasNumber(const QByteArray& line)
{
    return line.size() >= 3 && isDigit(line[0]) && isDigit(line[1]) && isDigit(line[2]);
}

bool isContinuation(const QByteArray& line) { return hasNumber(line) && line.size() > 3 && line[3] == '-'; }

}  // namespace

std::optional<SmtpReply> SmtpReplyReader::take()
{
    qsizetype start = 0;
    while (start < buffer_.size()) {
        const qsizetype newline = buffer_.indexOf('\n', start);
        qsizetype end;  // one past the line's last byte
        if (newline >= 0 && newline - start < kMaxLine)
            end = newline + 1;
        else if (buffer_.size() - start >= kMaxLine)
            end = start + kMaxLine;
        else
            return std::nullopt;  // the rest of the reply has not arrived yet

        const QByteArray line = buffer_.mid(start, end - start);
        start = end;
        if (isContinuation(line))
            continue;
        buffer_.remove(0, start);
        SmtpReply reply;
        reply.code = hasNumber(line) ? line.left(3).toInt() : SmtpReply::kUnreadable;
        reply.line = line;
        return reply;
    }
    return std::nullopt;
}

}  // namespace valdrin::mail
