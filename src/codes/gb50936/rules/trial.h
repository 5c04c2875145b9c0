#pragma once
// One trial of the GB 50936-2014 §6.1 rules: a given column with a tube wall of t
// millimetres (whole in the search, any size in a check of a catalogue's wall: 6.3 mm),
// with every intermediate figure and the branch each formula took.
//
// The values are computed in the order of the record's fields, each in checked
// extended precision and stored rounded to a double; later steps read the stored
// doubles. Lengths in mm, forces in kN, stresses in N/mm², areas in mm².

#include <cstdint>
#include <string>

#include "column_input.h"
#include "formulas.h"
#include "materials.h"

namespace valdrin::gb50936 {

// The figures of a member that do not depend on the wall thickness.
struct MemberValues {
    double e0 = 0;         // 6.1.3: e0 = |M2| / N, mm
    EndMoments moments{};  // β = M1/M2 and the case of the factor k
    double Le0 = 0;        // μ L with k = 1, mm (the member as an axially loaded column)
    double Le0OverD = 0;   // Le0 / D
    SlendernessFactor phi0{};  // 6.1.2: φ0, the φl of the axially loaded column

    friend bool operator==(const MemberValues&, const MemberValues&) = default;
};

// The member's figures; the input must be accepted (requireAccepted).
MemberValues memberValues(const ColumnInput& input);

enum class TrialStatus {
    Evaluated,        // every field holds the trial
    NoCoreRadius,     // rc = D/2 − t ≤ 0: only t and rc hold
    NoSteelStrength,  // t is thicker than the steel table covers: only t and rc hold
};

struct TrialRecord {
    TrialStatus status = TrialStatus::NoCoreRadius;
    double t = 0;            // wall thickness, mm
    double rc = 0;           // core radius D/2 − t, mm
    SteelThicknessGroup steelGroup{};  // t's group and f, GB 50017-2017 Table 4.4.1
    double f = 0;            // the steel's design strength, N/mm²
    double fc = 0;           // the concrete's design strength, N/mm²
    double As = 0;           // steel area π (D − t) t
    double Ac = 0;           // core concrete area π rc²
    double theta = 0;        // 6.1.2: θ = As f / (Ac fc)
    double alpha = 0;        // 6.1.2, Table 6.1.2
    ShortColumnStrength shortColumn{};  // [θ], which N0 formula, N0
    double e0 = 0;           // 6.1.3, mm
    double eccentricityRatio = 0;       // e0 / rc
    LengthFactor k{};        // 6.1.6
    double Le = 0;           // 6.1.5: Le = μ k L, mm
    double LeOverD = 0;      // Le / D
    SlendernessFactor phil{};           // 6.1.4
    // φl ≤ 0 (Le/D beyond about 79.6): the clause's φl gives the member no capacity.
    bool philPositive = false;
    // φl > 0 and φ0 > 0: the member lies within the range of the formulas of 6.1.4. Outside
    // it the fields below are left at zero and Nu is 0, which is no capacity but the
    // formulas' silence: reports say the member is outside their range.
    bool inFormulaRange = false;
    EccentricityFactor phie{};          // 6.1.3
    SlendernessFactor phi0{};           // 6.1.2: φ0
    double phiProduct = 0;   // φl φe
    bool capBinds = false;   // 6.1.2: φl φe > φ0, so φ0 takes its place
    double Nu = 0;           // 6.1.2: Nu = φl φe N0 (φ0 N0 when capped), kN
    double utilisation = 0;  // N / Nu (0 when Nu is 0)

    friend bool operator==(const TrialRecord&, const TrialRecord&) = default;
};

// The trial at wall thickness t (t > 0, mm) of an accepted input, evaluated at t itself:
// a wall of 6.3 mm is not taken as 6. Throws the arithmetic Failure of a failing
// operation (only inputs beyond the extended range reach one).
TrialRecord evaluateTrial(const ColumnInput& input, double t);

// The same trial with the member's figures given (the N–M envelope passes an e0 of its
// own): a trial of member at thickness t for the column input.
TrialRecord evaluateTrial(const ColumnInput& input, const MemberValues& member, double t);

// A wall in mm as the report and the messages write it: the shortest decimal text that
// reads back as t, never with an exponent ("44", "6.3", "100000"). A whole wall reads
// as its integer.
std::string wallNumber(double t);

// The decimals wallNumber writes: 0 for a whole wall, 1 for 6.3.
int wallDecimals(double t);

}  // namespace valdrin::gb50936
