#pragma once
// The inputs of one column designed to GB 50936-2014 ch. 6, and the check that refuses
// inputs the rules give no meaning to before anything is computed with them.

#include <optional>
#include <string>

#include "materials.h"

namespace valdrin::gb50936 {

struct ColumnInput {
    double D = 0;       // outer diameter of the tube, mm
    double L = 0;       // actual length of the member, m
    double mu = 1;      // calculated-length factor μ for the end restraints
    double N = 0;       // axial compressive design force, kN
    double M2 = 0;      // the larger end moment, kN·m; its sign only gives its direction
    double M1 = 0;      // the smaller end moment, kN·m, the same sign as M2 in single curvature
    bool sway = false;  // a sway frame column or a cantilever (else a no-sway frame column)
    ConcreteGrade concrete = ConcreteGrade::C30;
    SteelGrade steel = SteelGrade::Q235;
};

// The input a refusal names.
enum class InputField { Diameter, Length, LengthFactor, AxialForce, LargerEndMoment, SmallerEndMoment };

struct InputRefusal {
    InputField field;
    std::string symbol;       // "D", "L", "μ", "N", "M2", "M1"
    std::string requirement;  // what the input must satisfy, e.g. "N > 0"

    friend bool operator==(const InputRefusal&, const InputRefusal&) = default;
};

// The first input (in the order D, L, μ, N, M2, M1) that makes the rules meaningless:
// a value that is not a finite number, D <= 0, L < 0, μ <= 0, N <= 0 (the rules are
// for compression members), or |M1| > |M2| (M1 is the smaller end moment). Nothing
// when every input is acceptable.
std::optional<InputRefusal> refusalOf(const ColumnInput& input);

// Throws the internal-error Failure, naming the input, when refusalOf refuses it: the
// rule set's calculations call it first and never compute with a refused input.
void requireAccepted(const ColumnInput& input);

}  // namespace valdrin::gb50936
