// Field texts of any bytes into parseReal, checked against an independent reading:
// the syntax as a transition table for the error position, and for an accepted text
// glibc's correctly rounded strtold on the accumulated digits and the scale.

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "failure/failure.h"
#include "kernel/number_text.h"

namespace {

[[noreturn]] void fail(const char* what, std::string_view text)
{
    std::fprintf(stderr, "number text fuzzer: %s for text of %zu bytes: \"%.200s\"\n", what, text.size(),
                 std::string(text).c_str());
    std::abort();
}

// The syntax: blanks, sign, digits, point, digits, exponent letter, sign, digits.
enum State { Blanks, Signed, Integer, Fraction, ExponentLetter, ExponentSign, ExponentDigits, Reject };

State step(State s, char c)
{
    const bool digit = c >= '0' && c <= '9';
    const bool sign = c == '+' || c == '-';
    const bool letter = c == 'e' || c == 'E';
    switch (s) {
    case Blanks:
        if (c == ' ')
            return Blanks;
        if (sign)
            return Signed;
        [[fallthrough]];
    case Signed:
    case Integer:
        if (digit)
            return Integer;
        if (c == '.')
            return Fraction;
        return letter ? ExponentLetter : Reject;
    case Fraction:
        if (digit)
            return Fraction;
        return letter ? ExponentLetter : Reject;
    case ExponentLetter:
        if (sign)
            return ExponentSign;
        [[fallthrough]];
    case ExponentSign:
    case ExponentDigits:
        return digit ? ExponentDigits : Reject;
    case Reject:
        break;
    }
    return Reject;
}

// 0 when the text is accepted, else the 1-based position of the first offending
// character (length + 1 when the text ends early).
long expectedErrorPosition(std::string_view text)
{
    State s = Blanks;
    for (std::size_t i = 0; i < text.size(); ++i) {
        s = step(s, text[i]);
        if (s == Reject)
            return static_cast<long>(i) + 1;
    }
    const bool complete = s == Integer || s == Fraction || s == ExponentDigits;
    return complete ? 0 : static_cast<long>(text.size()) + 1;
}

struct Expected {
    long position = 0;      // as expectedErrorPosition
    bool overflow = false;  // the overflow failure comes first
    long double value = 0.0L;
};

// What parseReal gives. The digits before the exponent (at most one point among them)
// accumulate as acc * 10 + digit in the extended format from left to right, before
// anything after them is looked at: leaving the extended range there is the overflow
// failure, even when a later character breaks the syntax. An accepted text's value is
// acc * 10^scale correctly rounded (strtold on acc's exact decimal digits), infinite or
// zero from a scale of 5120 on.
Expected expectedReading(std::string_view text)
{
    Expected e;
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';

    long double acc = 0.0L;
    long long fractionDigits = 0;
    bool pointSeen = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '.' && !pointSeen) {
            pointSeen = true;
            continue;
        }
        if (c < '0' || c > '9')
            break;
        acc = acc * 10.0L;
        acc = acc + static_cast<long double>(c - '0');
        if (!std::isfinite(acc)) {
            e.overflow = true;
            return e;
        }
        fractionDigits += pointSeen;
    }

    e.position = expectedErrorPosition(text);
    if (e.position != 0)
        return e;

    long long exponent = 0;
    bool exponentNegative = false;
    for (++i; i < text.size(); ++i) {
        if (text[i] == '-' || text[i] == '+')
            exponentNegative = text[i] == '-';
        else if (exponent < 1'000'000'000'000LL)  // far beyond any scale, far from overflow
            exponent = exponent * 10 + (text[i] - '0');
    }
    const long long scale = (exponentNegative ? -exponent : exponent) - fractionDigits;

    if (scale >= 5120) {
        e.value = HUGE_VALL;
    } else if (scale <= -5120 || acc == 0.0L) {
        e.value = 0.0L;
    } else {
        char digits[5200];  // up to 4933 digits of acc and the scale
        std::snprintf(digits, sizeof digits, "%.0Lfe%lld", acc, scale);
        e.value = std::strtold(digits, nullptr);
        if (std::isinf(e.value)) {
            e.overflow = true;
            return e;
        }
    }
    if (negative)
        e.value = -e.value;
    return e;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const Expected e = expectedReading(text);

    valdrin::ParsedReal parsed;
    try {
        parsed = valdrin::parseReal(text);
    } catch (const valdrin::Failure& f) {
        if (f.kind() != valdrin::FailureKind::Overflow)
            fail("a failure other than overflow", text);
        if (!e.overflow)
            fail("an overflow failure where none was due", text);
        return 0;
    }
    if (e.overflow)
        fail("no overflow failure", text);
    if (parsed.errorPosition != static_cast<std::size_t>(e.position)) {
        std::fprintf(stderr, "error position %zu, expected %ld\n", parsed.errorPosition, e.position);
        fail("wrong error position", text);
    }
    if (e.position == 0 && (parsed.value != e.value || std::signbit(parsed.value) != std::signbit(e.value))) {
        std::fprintf(stderr, "value %.25Lg, expected %.25Lg\n", parsed.value, e.value);
        fail("wrong value", text);
    }
    return 0;
}
