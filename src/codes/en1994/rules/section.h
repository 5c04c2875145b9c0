#pragma once
// The cross-section of a concrete-filled circular tube: outer diameter d, wall t.

#include "kernel/extended.h"

namespace valdrin::en1994 {

// π rounded to the extended format; the one π of the rule set.
inline constexpr long double kPi = 3.14159265358979323846264338327950288L;

struct Section {
    double d = 0.0;    // outer diameter, mm
    double t = 0.0;    // wall thickness, mm
    double di = 0.0;   // inner diameter d - 2t, mm
    double Aa = 0.0;   // steel area, mm²
    double Ac = 0.0;   // concrete area, mm²
    double Ia = 0.0;   // second moment of area of the steel, mm⁴
    double Ic = 0.0;   // second moment of area of the (uncracked) concrete, mm⁴
    double Wpa = 0.0;  // plastic section modulus of the steel, mm³
    double Wpc = 0.0;  // plastic section modulus of the concrete, mm³

    friend bool operator==(const Section&, const Section&) = default;
};

// The section of a tube with d > 2t > 0, each value in extended precision in the order
// written, stored rounded to double:
//   di  = d - 2t
//   Aa  = π t (d - t)                      (= π (d² - di²) / 4)
//   Ac  = π di² / 4
//   Ia  = π t (d - t) (d² + di²) / 16      (= π (d⁴ - di⁴) / 64)
//   Ic  = π di⁴ / 64
//   Wpa = t (d² + d di + di²) / 3          (= (d³ - di³) / 6)
//   Wpc = di³ / 6
// The factored forms avoid subtracting nearly equal powers for thin walls.
Section circularSection(double d, double t);

}  // namespace valdrin::en1994
