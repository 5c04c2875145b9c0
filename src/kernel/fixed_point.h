#pragma once
// The fixed-point printing rule used for every real number the program shows: n
// decimals, "-" whenever the sign bit is set, all integer digits, "." as decimal point,
// halves rounded away from zero on a 17-place decimal expansion of the value, and an
// exponent form (" 2.0E+0036") from 2^120 on. "Nan", "+Inf" and "-Inf" for the
// non-finite values. The user's locale plays no part.

#include <string>

namespace valdrin {

std::string formatFixed(long double x, int decimals);

}  // namespace valdrin
