#pragma once
// The N–M capacity envelope of a member at one wall thickness under GB 50936-2014
// §6.1: for each eccentricity e0 the capacity N = Nu(e0) of the rules and its moment
// M = N e0, the moment ratio M1/M2 and every other input kept as given. The design
// point (N, |M2|) lies on the ray of its own e0; its utilisation along that ray is
// N / Nu(e0).

#include <cstdint>
#include <vector>

#include "column_input.h"
#include "formulas.h"

namespace valdrin::gb50936 {

struct EnvelopePoint {
    double e0 = 0;  // mm
    double N = 0;   // Nu at e0, kN
    double M = 0;   // N e0, kN·m
    EccentricityFormula phieFormula = EccentricityFormula::Near;
    LengthFactorCase kCase = LengthFactorCase::Axial;
    bool capBinds = false;  // 6.1.2: φ0 took the place of φl φe

    friend bool operator==(const EnvelopePoint&, const EnvelopePoint&) = default;
};

struct NmEnvelope {
    double t = 0;  // the wall, mm
    std::vector<EnvelopePoint> points;  // by increasing e0, from e0 = 0
    EnvelopePoint onDesignRay;          // the boundary point at the design eccentricity
    double utilisation = 0;             // N / Nu at the design eccentricity (0 when Nu is 0)
};

// The envelope of an accepted input at wall thickness t (mm, whole or not): e0/rc from
// 0 to maxRatio in steps equal steps, the design eccentricity, and both sides of the
// bounds where a formula changes (e0/rc = 1.55 of 6.1.3, and 0.8 of 6.1.6 for a sway column). For an
// input without end moments (M2 = 0) a no-sway column keeps k = 1 at every e0. Throws
// the internal-error Failure when the trial at t cannot be evaluated (no core radius,
// or a wall beyond the steel table).
NmEnvelope nmEnvelope(const ColumnInput& input, double t, double maxRatio = 5.0, int steps = 50);

}  // namespace valdrin::gb50936
