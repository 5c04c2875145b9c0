#pragma once
// The real-number text of the input fields: optional leading blanks, an optional sign,
// digits with at most one full stop, an optional exponent, nothing after it. The
// user's locale plays no part.

#include <cstddef>
#include <string>
#include <string_view>

namespace valdrin {

struct ParsedReal {
    long double value = 0.0L;  // meaningful only when errorPosition == 0
    std::size_t errorPosition = 0;  // 0: accepted; else the 1-based position of the first
                                    // offending character (length + 1 when the text ends early)
};

// Parses a field text. The digits accumulate as acc * 10 + digit in extended precision
// and the value is acc * 10^scale correctly rounded to the 64-bit significand; a scale
// of 5120 or more in magnitude gives infinity or zero. Throws the overflow Failure when
// the accumulation or the scaling leaves the extended range.
ParsedReal parseReal(std::string_view text);

// acc * 10^n rounded once to the 64-bit significand (subnormal results included).
// Throws the overflow Failure past the extended range.
long double scaleByPowerOfTen(long double acc, long long n);

// The shortest text that reads back as the value ("4.9", "-50", "1e+300"), as a command
// line takes it: what a report's reproducing command writes.
std::string shortestText(double value);

}  // namespace valdrin
