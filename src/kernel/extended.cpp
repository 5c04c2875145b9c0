#include "extended.h"

namespace valdrin::detail {

void throwFailure(FailureKind kind) { throw Failure(kind); }

// Operands are never NaN: every operation that would make one fails first. So a NaN
// result means an invalid operation, and an infinite result from finite operands means
// the result left the range.
void checkNonFiniteSum(long double a, long double b, long double r)
{
    if (std::isnan(r))
        throwFailure(FailureKind::InvalidOperation);
    if (isFinite(a) && isFinite(b))
        throwFailure(FailureKind::Overflow);
}

void checkNonFiniteProduct(long double a, long double b, long double r)
{
    checkNonFiniteSum(a, b, r);
}

void checkNonFiniteQuotient(long double a, long double b, long double r)
{
    if (std::isnan(r))
        throwFailure(FailureKind::InvalidOperation);
    if (isFinite(a)) {
        if (b == 0.0L)
            throwFailure(FailureKind::DivisionByZero);
        throwFailure(FailureKind::Overflow);
    }
}

}  // namespace valdrin::detail
