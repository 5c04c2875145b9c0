#pragma once
// Checked extended-precision arithmetic.
//
// Every formula of the design core is written with Ext, a thin wrapper around the x87
// 80-bit long double. Each operation is rounded to the 64-bit significand (round to
// nearest, ties to even) exactly as the bare long double operation, and then checked:
// a division by zero, an invalid operation or an overflow throws a valdrin::Failure at
// that operation instead of producing an infinity or a NaN. Underflow and inexact
// results are not failures. Infinite operands follow IEEE rules; only operations that
// are invalid on them fail.
//
// The check costs one well-predicted branch per operation: only a non-finite result
// takes the slow path, which then decides which failure (if any) it was. Hot loops may
// instead run a formula bare in long double and fall back to Ext only when a result
// is not finite (see the thickness search).

#include <cfloat>
#include <cmath>

#include "failure/failure.h"

static_assert(LDBL_MANT_DIG == 64, "the arithmetic is defined on the x87 80-bit extended format");

namespace valdrin {

namespace detail {
[[noreturn]] void throwFailure(FailureKind kind);
// Slow paths, reached only with a non-finite result.
void checkNonFiniteSum(long double a, long double b, long double r);
void checkNonFiniteProduct(long double a, long double b, long double r);
void checkNonFiniteQuotient(long double a, long double b, long double r);

inline bool isFinite(long double x) { return __builtin_isfinite(x); }
}  // namespace detail

class Ext {
public:
    constexpr Ext() = default;
    constexpr Ext(long double v) : v_(v) {}  // NOLINT: implicit on purpose, stored doubles widen exactly
    constexpr Ext(double v) : v_(v) {}       // NOLINT
    constexpr Ext(int v) : v_(v) {}          // NOLINT

    constexpr long double value() const { return v_; }

    friend Ext operator+(Ext a, Ext b)
    {
        long double r = a.v_ + b.v_;
        if (__builtin_expect(!detail::isFinite(r), 0))
            detail::checkNonFiniteSum(a.v_, b.v_, r);
        return r;
    }
    friend Ext operator-(Ext a, Ext b)
    {
        long double r = a.v_ - b.v_;
        if (__builtin_expect(!detail::isFinite(r), 0))
            detail::checkNonFiniteSum(a.v_, -b.v_, r);
        return r;
    }
    friend Ext operator*(Ext a, Ext b)
    {
        long double r = a.v_ * b.v_;
        if (__builtin_expect(!detail::isFinite(r), 0))
            detail::checkNonFiniteProduct(a.v_, b.v_, r);
        return r;
    }
    friend Ext operator/(Ext a, Ext b)
    {
        long double r = a.v_ / b.v_;
        if (__builtin_expect(!detail::isFinite(r), 0))
            detail::checkNonFiniteQuotient(a.v_, b.v_, r);
        return r;
    }
    friend Ext operator-(Ext a) { return -a.v_; }

    friend bool operator<(Ext a, Ext b) { return a.v_ < b.v_; }
    friend bool operator<=(Ext a, Ext b) { return a.v_ <= b.v_; }
    friend bool operator>(Ext a, Ext b) { return a.v_ > b.v_; }
    friend bool operator>=(Ext a, Ext b) { return a.v_ >= b.v_; }
    friend bool operator==(Ext a, Ext b) { return a.v_ == b.v_; }

private:
    long double v_ = 0.0L;
};

// Square root of a bare extended value (the unchecked twin of sqrt(Ext)).
inline long double sqrt(long double x) { return sqrtl(x); }

// Square root; a negative operand (not -0) is an invalid operation.
inline Ext sqrt(Ext x)
{
    if (__builtin_expect(x.value() < 0.0L, 0))
        detail::throwFailure(FailureKind::InvalidOperation);
    return sqrtl(x.value());
}

// Rounds to a double (ties to even). A finite value that does not fit a double is the
// overflow failure; infinities and subnormal results pass quietly.
inline double toDouble(Ext x)
{
    double d = static_cast<double>(x.value());
    if (__builtin_expect(!__builtin_isfinite(d), 0) && detail::isFinite(x.value()))
        detail::throwFailure(FailureKind::Overflow);
    return d;
}

// Stores a value into a double field. The field is written only when the value fits,
// so a failing store leaves its previous value in place.
inline void store(double& field, Ext x) { field = toDouble(x); }

// Stores a bare extended value (the unchecked twin of store, for the bare run of a
// formula that is checked separately).
inline void store(double& field, long double x) { field = static_cast<double>(x); }

}  // namespace valdrin
