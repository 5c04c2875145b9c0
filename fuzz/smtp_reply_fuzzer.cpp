// Any bytes from a mail server, in any pieces, into the SMTP reply reader. The same
// stream is read byte by byte and in the pieces the input chooses, each reader taking
// every reply as soon as it is complete; checked:
// - the reader never holds more than its bound, whatever arrives;
// - every reply taken is well formed: its last line starts with its three digits,
//   followed by a blank or the line end, and ends in LF;
// - the two readings agree reply for reply as far as both go, and on how the stream
//   ends, unless one of them was stopped by the bound (which depends on how much
//   arrives at once). A failure drops the replies that arrived with it, so after a
//   failure one reading may have taken fewer;
// - after a failure nothing more is taken.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "mail/smtp_reply.h"

using valdrin::FailureKind;
using valdrin::mail::SmtpReply;
using valdrin::mail::SmtpReplyReader;

namespace {

void check(bool ok, const char* what)
{
    if (!ok) {
        std::fprintf(stderr, "smtp_reply_fuzzer: %s\n", what);
        std::abort();
    }
}

struct Reading {
    std::vector<SmtpReply> replies;
    std::optional<FailureKind> failure;
};

void takeAll(SmtpReplyReader& reader, Reading& reading)
{
    check(reader.held() <= SmtpReplyReader::kMaxReply, "holds more than its bound");
    while (std::optional<SmtpReply> reply = reader.take()) {
        const QByteArray& line = reply->line;
        check(line.size() >= 4 && line.endsWith('\n'), "reply line without its end");
        check(line.left(3) == QByteArray::number(reply->code).rightJustified(3, '0'), "code is not the digits");
        check(line[3] == ' ' || line[3] == '\r' || line[3] == '\n', "last line not marked as last");
        reading.replies.push_back(*reply);
    }
    if (reader.failure()) {
        reading.failure = reader.failure()->kind();
        check(!reader.take(), "a reply taken after a failure");
    }
}

Reading read(const std::uint8_t* data, std::size_t size, const std::uint8_t* pieces, std::size_t pieceCount)
{
    SmtpReplyReader reader;
    Reading reading;
    std::size_t at = 0;
    for (std::size_t i = 0; at < size && !reading.failure; ++i) {
        const std::size_t want = pieceCount ? pieces[i % pieceCount] + 1u : 1u;
        const std::size_t n = want < size - at ? want : size - at;
        reader.feed(QByteArrayView(reinterpret_cast<const char*>(data + at), static_cast<qsizetype>(n)));
        at += n;
        takeAll(reader, reading);
    }
    check(reader.mostHeld() <= SmtpReplyReader::kMaxReply, "held more than its bound");
    return reading;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The first byte says how many of the next bytes are piece sizes.
    const std::size_t pieceCount = size ? std::min<std::size_t>(data[0], size - 1) : 0;
    const std::uint8_t* pieces = data + (size ? 1 : 0);
    const std::uint8_t* stream = pieces + pieceCount;
    const std::size_t streamSize = size - (size ? 1 + pieceCount : 0);

    const Reading byByte = read(stream, streamSize, nullptr, 0);
    const Reading inPieces = read(stream, streamSize, pieces, pieceCount);

    const std::size_t common = std::min(byByte.replies.size(), inPieces.replies.size());
    for (std::size_t i = 0; i < common; ++i)
        check(byByte.replies[i].code == inPieces.replies[i].code && byByte.replies[i].line == inPieces.replies[i].line,
              "the two readings differ");
    const bool bounded = byByte.failure == FailureKind::ReplyTooLong || inPieces.failure == FailureKind::ReplyTooLong;
    if (!bounded) {
        check(byByte.failure == inPieces.failure, "the two readings end differently");
        if (!byByte.failure)
            check(byByte.replies.size() == inPieces.replies.size(), "the two readings take different replies");
    }
    return 0;
}
