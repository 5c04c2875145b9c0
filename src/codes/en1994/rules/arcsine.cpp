#include "arcsine.h"

#include <cfloat>

#include <mpfr.h>

namespace valdrin::en1994 {

Ext arcsine(Ext x)
{
    if (!(x.value() >= 0.0L && x.value() <= 1.0L))
        detail::throwFailure(FailureKind::InvalidOperation);
    // Operand and result both carry 64 significant bits: the operand converts exactly,
    // and MPFR rounds the arcsine once, to nearest. The result lies in [0, π/2], far
    // from the limits of the extended exponent range, so no second rounding occurs.
    mpfr_t a;
    mpfr_init2(a, LDBL_MANT_DIG);
    mpfr_set_ld(a, x.value(), MPFR_RNDN);
    mpfr_asin(a, a, MPFR_RNDN);
    const long double r = mpfr_get_ld(a, MPFR_RNDN);
    mpfr_clear(a);
    return r;
}

}  // namespace valdrin::en1994
