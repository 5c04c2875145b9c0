#pragma once
// The arcsine, correctly rounded to the extended format (round to nearest, ties to even),
// so that it is as well defined as the four operations and the square root: the same
// operand gives the same result on every machine and library version.

#include "kernel/extended.h"

namespace valdrin::en1994 {

// asin(x) for 0 ≤ x ≤ 1, correctly rounded to 64 significant bits; outside that range
// the invalid-operation failure.
Ext arcsine(Ext x);

}  // namespace valdrin::en1994
