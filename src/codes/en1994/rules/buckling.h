#pragma once
// Flexural buckling of the composite member: the buckling curve of EN 1994-1-1 Table 6.5
// and the reduction factor χ of EN 1993-1-1 6.3.1.2.

#include <optional>
#include <string>

namespace valdrin::en1994 {

enum class BucklingCurve { A, B };

struct CurveChoice {
    BucklingCurve curve = BucklingCurve::A;
    double alpha = 0.0;          // imperfection factor, EN 1993-1-1 Table 6.1
    int imperfectionDivisor = 0;  // member imperfection e0 = L / divisor, EN 1994-1-1 Table 6.5
    friend bool operator==(const CurveChoice&, const CurveChoice&) = default;
};

// EN 1994-1-1 Table 6.5, circular hollow steel sections filled with concrete, by the
// reinforcement ratio ρs = As / Ac (as a fraction, 0.03 = 3 %): ρs ≤ 3 %: curve a, L/300;
// 3 % < ρs ≤ 6 %: curve b, L/200. Nothing above 6 %, where the table ends.
std::optional<CurveChoice> curveFor(double rhoS);

// "a", "b".
std::string curveName(BucklingCurve curve);

struct Reduction {
    double Phi = 0.0;
    double chi = 0.0;
    friend bool operator==(const Reduction&, const Reduction&) = default;
};

// EN 1993-1-1 6.3.1.2(1), in extended precision in this order, each value stored:
//   Φ = 0.5 ((1 + α (λ̄ - 0.2)) + λ̄²)
//   χ = 1 / (Φ + √(Φ² - λ̄²)), but χ ≤ 1.0                       (eq. 6.49)
Reduction reductionFactor(double lambdaBar, double alpha);

}  // namespace valdrin::en1994
