/*
 * Turns the text of a number field into an extended value, and a double back into text. parseReal
 * gathers the digits on both sides of the full stop into one accumulator and folds the stop and
 * the exponent into a single decimal scale. scaleByPowerOfTen then applies that scale with one
 * rounding: directly for powers the format holds exactly, through scaleExactly and big numbers for
 * the rest.
 */
#include "number_text.h"

#include <gmp.h>
#include <mpfr.h>

#include <cfloat>
#include <charconv>
#include <cmath>

#include "extended.h"
#include "powers_of_ten.h"

namespace valdrin {

namespace {

constexpr long long kInfiniteScale = 5120;
// Exponent digits beyond this only need to stay beyond kInfiniteScale, whatever the
// fraction digits take off: the scale saturates instead of overflowing.
constexpr long long kExponentCap = 1'000'000'000'000'000LL;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Extended format limits in MPFR's exponent convention (significand in [0.5, 1)).
constexpr mpfr_exp_t kExtendedEmax = LDBL_MAX_EXP;                          // 16384
constexpr mpfr_exp_t kExtendedEmin = LDBL_MIN_EXP - LDBL_MANT_DIG + 1;      // -16444

// Exact big-number scaling for the cases one extended operation cannot round correctly.
long double scaleExactly(long double acc, long long n)
{
    const mpfr_exp_t savedEmin = mpfr_get_emin();
    const mpfr_exp_t savedEmax = mpfr_get_emax();
    mpfr_t a, r;
    mpz_t power;
    mpfr_init2(a, LDBL_MANT_DIG);
    mpfr_init2(r, LDBL_MANT_DIG);
    mpz_init(power);
    mpfr_set_ld(a, acc, MPFR_RNDN);  // exact: acc has a 64-bit significand
    mpz_ui_pow_ui(power, 10, static_cast<unsigned long>(n < 0 ? -n : n));

    // The operation has to see the extended format's own exponent range; under MPFR's wider one,
    // overflow and lost subnormal bits would show up only in the final conversion.
    mpfr_set_emin(kExtendedEmin);
    mpfr_set_emax(kExtendedEmax);
    mpfr_clear_flags();
    int inexact = n > 0 ? mpfr_mul_z(r, a, power, MPFR_RNDN) : mpfr_div_z(r, a, power, MPFR_RNDN);
    // The ternary value in inexact says which way the first rounding went, so mpfr_subnormalize
    // can shorten a subnormal result without rounding it twice.
    inexact = mpfr_check_range(r, inexact, MPFR_RNDN);
    mpfr_subnormalize(r, inexact, MPFR_RNDN);
    const bool overflow = mpfr_inf_p(r) != 0;
    const long double result = mpfr_get_ld(r, MPFR_RNDN);
    // The exponent range is MPFR's own shared state, so it is put back before the function can
    // throw.
    mpfr_set_emin(savedEmin);
    mpfr_set_emax(savedEmax);

    // These C objects have no destructors and must be freed ahead of the throw.
    mpz_clear(power);
    mpfr_clear(r);
    mpfr_clear(a);
    if (overflow)
        detail::throwFailure(FailureKind::Overflow);
    return result;
}

}  // namespace

long double scaleByPowerOfTen(long double acc, long long n)
{
    if (n == 0 || acc == 0.0L)
        return acc;
    // One correctly rounded operation on two exact operands is itself correctly rounded.
    if (n > 0 && n <= kExactPowersOfTen)
        return (Ext(acc) * Ext(kPowerOfTen[n])).value();
    // Dividing by an exact 10 instead of multiplying by an inexact 0.1 keeps this to one rounding:
    // "4.9" arrives as acc 49 with n = -1.
    if (n < 0 && n >= -kExactPowersOfTen)
        return (Ext(acc) / Ext(kPowerOfTen[-n])).value();
    return scaleExactly(acc, n);
}

ParsedReal parseReal(std::string_view text)
{
    const std::size_t length = text.size();
    std::size_t i = 0;
    auto failAt = [](std::size_t index) { return ParsedReal{0.0L, index + 1}; };

    while (i < length && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < length && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i == length)
        return failAt(i);

    Ext acc = 0.0L;
    long long fractionDigits = 0;
    long long exponent = 0;
    auto accumulate = [&acc](char c) { acc = acc * Ext(10) + Ext(c - '0'); };

    while (i < length && isDigit(text[i]))
        accumulate(text[i++]);
    if (i < length && text[i] == '.') {
        ++i;
        while (i < length && isDigit(text[i])) {
            accumulate(text[i++]);
            ++fractionDigits;
        }
    }
    if (i < length) {
        if (text[i] != 'E' && text[i] != 'e')
            return failAt(i);
        ++i;
        bool negativeExponent = false;
        if (i < length && (text[i] == '-' || text[i] == '+')) {
            negativeExponent = text[i] == '-';
            ++i;
        }
        if (i == length || !isDigit(text[i]))
            return failAt(i);
        for (; i < length; ++i) {
            if (!isDigit(text[i]))
                return failAt(i);
            if (exponent < kExponentCap)
                exponent = exponent * 10 + (text[i] - '0');
        }
        if (negativeExponent)
            exponent = -exponent;
    }

    // For "12.5E3" acc is 125, fractionDigits 1 and exponent 3, so the scale is 2 and the value
    // 12500.
    const long long scale = exponent - fractionDigits;
    long double value;
    // "1E5120" becomes infinity here, while "1E5000" goes on to the scaling and ends in the
    // overflow Failure.
    if (scale >= kInfiniteScale)
        value = HUGE_VALL;
    else if (scale <= -kInfiniteScale)
        value = 0.0L;
    else
        value = scaleByPowerOfTen(acc.value(), scale);
    return ParsedReal{negative ? -value : value, 0};
}

std::string shortestText(double value)
{
    // The shortest form of a double takes at most 24 characters, so to_chars cannot run out of
    // room; it writes no terminating NUL.
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

}  // namespace valdrin
