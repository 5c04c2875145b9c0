// Any 80-bit pattern (zero, subnormal, pseudo-denormal, unnormal, infinity, NaN and
// the other encodings the x87 rejects) and a number of decimals into formatFixed,
// checked against the printing rule worked out independently: MPFR at the 64-bit
// significand for the scaling and the expansion, GMP integers for the rounding and
// the digits, and exact rationals for how far the text may lie from the value.
//
// Input: 10 bytes of the long double (little-endian, as in memory), then one byte
// choosing 0 to 8 decimals (1 when absent).

#include <cstdint>  // first: mpfr.h declares its uintmax_t functions only after it

#include <gmp.h>
#include <mpfr.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "kernel/fixed_point.h"

namespace {

struct Pattern {
    bool negative;
    unsigned exponent;     // the 15-bit field
    std::uint64_t digits;  // the 64-bit significand, integer bit included
};

Pattern decode(const std::uint8_t* bytes)
{
    Pattern p;
    std::memcpy(&p.digits, bytes, 8);
    const unsigned top = bytes[8] | static_cast<unsigned>(bytes[9]) << 8;
    p.negative = (top & 0x8000u) != 0;
    p.exponent = top & 0x7FFFu;
    return p;
}

std::string decimalText(const mpz_t n)
{
    std::string s(mpz_sizeinbase(n, 10) + 2, '\0');
    mpz_get_str(s.data(), 10, n);
    s.resize(std::strlen(s.c_str()));
    return s;
}

// The rule for the finite value digits * 2^power: |x| = q * 10^k with q in [1, 16)
// (dividing by 10^k for the k that 2^e's decimal exponent gives, in steps of at most
// 10^27, and by 10 once more when that leaves 16 or more), then D = q * 10^17
// rounded to the 64-bit significand and to an integer, so that the expansion is
// D * 10^(k - 17). Fixed form: D * 10^(k - 17) rounded half up to n decimals.
// Exponent form from k = 36 on: two significant digits rounded half up at the third.
// Also returns k, for the distance check.
std::string ruleText(const Pattern& p, long power, int decimals, long& k)
{
    mpfr_t q, step;
    mpfr_inits2(64, q, step, static_cast<mpfr_ptr>(nullptr));
    mpfr_set_uj_2exp(q, p.digits, power, MPFR_RNDN);  // exact
    mpz_t d, unit, bound;
    mpz_inits(d, unit, bound, nullptr);

    k = 0;
    if (mpfr_cmp_ui(q, 16) >= 0) {
        const long e = mpfr_get_exp(q) - 1;  // 2^e <= q < 2^(e + 1)
        // The largest k with 10^k <= 2^e, from an estimate corrected exactly.
        k = e * 30103 / 100000;
        mpz_ui_pow_ui(bound, 2, static_cast<unsigned long>(e));
        for (;;) {
            mpz_ui_pow_ui(unit, 10, static_cast<unsigned long>(k + 1));
            if (mpz_cmp(unit, bound) > 0)
                break;
            ++k;
        }
        for (;;) {
            mpz_ui_pow_ui(unit, 10, static_cast<unsigned long>(k));
            if (mpz_cmp(unit, bound) <= 0)
                break;
            --k;
        }
        for (long rest = k; rest > 0;) {
            const long n = rest > 27 ? 27 : rest;
            mpz_ui_pow_ui(unit, 10, static_cast<unsigned long>(n));
            mpfr_set_z(step, unit, MPFR_RNDN);  // exact: 5^27 < 2^64
            mpfr_div(q, q, step, MPFR_RNDN);
            rest -= n;
        }
        if (mpfr_cmp_ui(q, 16) >= 0) {
            mpfr_div_ui(q, q, 10, MPFR_RNDN);
            ++k;
        }
    }
    mpfr_mul_ui(q, q, 100000000000000000UL, MPFR_RNDN);
    mpfr_rint(q, q, MPFR_RNDN);
    mpfr_get_z(d, q, MPFR_RNDN);

    std::string text = p.negative ? "-" : "";
    if (k > 35) {
        const long length = static_cast<long>(decimalText(d).size());  // 18 or 19
        long exponent = k + length - 18;
        mpz_ui_pow_ui(unit, 10, static_cast<unsigned long>(length - 3));
        mpz_fdiv_q(d, d, unit);  // the first three digits
        mpz_add_ui(d, d, 5);
        mpz_fdiv_q_ui(d, d, 10);
        unsigned long two = mpz_get_ui(d);
        if (two == 100) {
            two = 10;
            ++exponent;
        }
        char tail[32];
        std::snprintf(tail, sizeof tail, "%lu.%luE+%04ld", two / 10, two % 10, exponent);
        text = (p.negative ? "-" : " ") + std::string(tail);
    } else {
        const long shift = k - 17 + decimals;  // D * 10^shift in units of 10^-n
        if (shift >= 0) {
            mpz_ui_pow_ui(unit, 10, static_cast<unsigned long>(shift));
            mpz_mul(d, d, unit);
        } else {
            mpz_ui_pow_ui(unit, 10, static_cast<unsigned long>(-shift));
            mpz_fdiv_q_ui(bound, unit, 2);
            mpz_add(d, d, bound);
            mpz_fdiv_q(d, d, unit);
        }
        std::string digits = decimalText(d);
        if (digits.size() < static_cast<std::size_t>(decimals) + 1)
            digits.insert(0, static_cast<std::size_t>(decimals) + 1 - digits.size(), '0');
        text += digits.substr(0, digits.size() - static_cast<std::size_t>(decimals));
        if (decimals > 0)
            text += "." + digits.substr(digits.size() - static_cast<std::size_t>(decimals));
    }
    mpz_clears(d, unit, bound, nullptr);
    mpfr_clears(q, step, static_cast<mpfr_ptr>(nullptr));
    return text;
}

// The fixed text read back as an exact rational lies within half a unit of its last
// place, plus the expansion's reach (a few units of 10^(k - 17)), of |x|.
bool closeToValue(const std::string& text, const Pattern& p, long power, int decimals, long k)
{
    std::string digits;
    for (char c : text)
        if (c >= '0' && c <= '9')
            digits += c;
    mpq_t printed, value, slack, part;
    mpq_inits(printed, value, slack, part, nullptr);
    mpz_set_str(mpq_numref(printed), digits.c_str(), 10);
    mpz_ui_pow_ui(mpq_denref(printed), 10, static_cast<unsigned long>(decimals));
    mpq_canonicalize(printed);

    mpz_import(mpq_numref(value), 1, 1, sizeof p.digits, 0, 0, &p.digits);
    mpz_set_ui(mpq_denref(value), 1);
    if (power >= 0)
        mpz_mul_2exp(mpq_numref(value), mpq_numref(value), static_cast<mp_bitcnt_t>(power));
    else
        mpz_mul_2exp(mpq_denref(value), mpq_denref(value), static_cast<mp_bitcnt_t>(-power));
    mpq_canonicalize(value);

    mpq_sub(printed, printed, value);
    mpq_abs(printed, printed);
    // slack = 1/2 * 10^-n + 10^(k - 16)
    mpz_set_ui(mpq_numref(slack), 1);
    mpz_ui_pow_ui(mpq_denref(slack), 10, static_cast<unsigned long>(decimals));
    mpz_mul_ui(mpq_denref(slack), mpq_denref(slack), 2);
    mpq_canonicalize(slack);
    mpz_set_ui(mpq_numref(part), 1);
    mpz_set_ui(mpq_denref(part), 1);
    if (k >= 16)
        mpz_ui_pow_ui(mpq_numref(part), 10, static_cast<unsigned long>(k - 16));
    else
        mpz_ui_pow_ui(mpq_denref(part), 10, static_cast<unsigned long>(16 - k));
    mpq_add(slack, slack, part);
    const bool close = mpq_cmp(printed, slack) <= 0;
    mpq_clears(printed, value, slack, part, nullptr);
    return close;
}

[[noreturn]] void fail(const char* what, const std::uint8_t* bytes, int decimals, const std::string& got,
                       const std::string& expected)
{
    std::fprintf(stderr, "fixed point fuzzer: %s for pattern ", what);
    for (int i = 9; i >= 0; --i)
        std::fprintf(stderr, "%02x", bytes[i]);
    std::fprintf(stderr, " with %d decimals: got \"%s\", expected \"%s\"\n", decimals, got.c_str(), expected.c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 10)
        return 0;
    const int decimals = size > 10 ? data[10] % 9 : 1;
    long double x;
    static_assert(sizeof x >= 10);
    std::memset(&x, 0, sizeof x);
    std::memcpy(&x, data, 10);
    const std::string got = valdrin::formatFixed(x, decimals);

    const Pattern p = decode(data);
    const bool integerBit = (p.digits >> 63) != 0;
    std::string expected;
    if (p.exponent == 0x7FFF) {
        // Infinity has the integer bit alone; everything else here is a NaN or an
        // encoding the x87 rejects as an operand, which arithmetic treats as a NaN.
        const bool infinity = p.digits == std::uint64_t{1} << 63;
        expected = infinity ? (p.negative ? "-Inf" : "+Inf") : "Nan";
    } else if (p.exponent != 0 && !integerBit) {
        expected = "Nan";  // unnormal: rejected as an operand
    } else {
        // Normal, or with a zero exponent field (zero, subnormal, pseudo-denormal) the
        // smallest exponent: digits * 2^(max(exponent, 1) - 16383 - 63).
        const long power = static_cast<long>(p.exponent == 0 ? 1 : p.exponent) - 16383 - 63;
        long k = 0;
        expected = ruleText(p, power, decimals, k);
        if (got == expected && k <= 35 && !closeToValue(got, p, power, decimals, k))
            fail("text too far from the value", data, decimals, got, expected);
    }
    if (got != expected)
        fail("wrong text", data, decimals, got, expected);
    return 0;
}
