#include "fixed_point.h"

#include <cmath>
#include <cstdint>

#include "powers_of_ten.h"

namespace valdrin {

namespace {

constexpr long double kLog10Of2 = 0.301029995663981195213738894724493027L;
constexpr int kLargestFixedPower = 35;  // k > 35 exactly when |x| >= 2^120

// Brings m >= 16 into [1, 16) by dividing it by 10^k. Taking k = floor(e * log10(2))
// for the binary exponent e of m leaves a quotient in [1, 20); one of 16 or more is
// divided by 10 once more (k + 1). The division goes in exact steps of at most 10^27.
long double scaleDown(long double m, int& k)
{
    const int e = ilogbl(m);
    k = static_cast<int>(floorl(static_cast<long double>(e) * kLog10Of2));
    for (int rest = k; rest > 0;) {
        const int step = rest > kExactPowersOfTen ? kExactPowersOfTen : rest;
        m /= kPowerOfTen[step];
        rest -= step;
    }
    if (m >= 16.0L) {
        m /= 10.0L;
        ++k;
    }
    return m;
}

// Adds one to the last digit of a decimal digit string, carrying to the left; a carry
// beyond the first digit prepends a "1".
void incrementDigits(std::string& digits)
{
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
}

std::string exponentForm(bool negative, const std::string& expansion, int exponent)
{
    std::string digits = expansion.substr(0, 2);
    if (expansion[2] >= '5') {
        incrementDigits(digits);
        if (digits.size() > 2) {  // 9.95 -> 10: one digit more in front
            digits.pop_back();
            ++exponent;
        }
    }
    std::string exp = std::to_string(exponent);
    exp.insert(0, 4 - std::min<std::size_t>(4, exp.size()), '0');
    std::string out(1, negative ? '-' : ' ');
    out += digits[0];
    out += '.';
    out += digits[1];
    out += "E+";
    out += exp;
    return out;
}

}  // namespace

std::string formatFixed(long double x, int decimals)
{
    if (std::isnan(x))
        return "Nan";
    if (std::isinf(x))
        return x > 0 ? "+Inf" : "-Inf";

    const bool negative = std::signbit(x);
    long double m = fabsl(x);
    int k = 0;
    if (m >= 16.0L)
        m = scaleDown(m, k);

    // 18 digits of m (the first is its units digit), plus a leading "1" when m >= 10.
    long double scaled = rintl(m * 1e17L);
    bool leadingOne = false;
    if (scaled >= 1e18L) {
        scaled -= 1e18L;
        leadingOne = true;
    }
    std::string digits = std::to_string(static_cast<std::uint64_t>(scaled));
    std::string expansion = std::string(18 - digits.size(), '0') + digits;
    int integerDigits = k + 1;
    if (leadingOne) {
        expansion.insert(expansion.begin(), '1');
        ++integerDigits;
    }

    if (k > kLargestFixedPower)
        return exponentForm(negative, expansion, leadingOne ? k + 1 : k);

    // Cut after the n-th decimal, looking at the first digit cut off.
    const std::size_t keep = static_cast<std::size_t>(integerDigits + decimals);
    if (expansion.size() < keep + 1)
        expansion.append(keep + 1 - expansion.size(), '0');
    const bool roundUp = expansion[keep] >= '5';
    expansion.resize(keep);
    if (roundUp) {
        incrementDigits(expansion);
        if (expansion.size() > keep)
            ++integerDigits;
    }

    std::string out = negative ? "-" : "";
    out.append(expansion, 0, static_cast<std::size_t>(integerDigits));
    if (decimals > 0) {
        out += '.';
        out.append(expansion, static_cast<std::size_t>(integerDigits), std::string::npos);
    }
    return out;
}

}  // namespace valdrin
