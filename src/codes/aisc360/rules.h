#pragma once
// ANSI/AISC 360-22 Chapter I for a round HSS or pipe filled with normal-weight concrete:
// the section of one nominal wall, its classification for local buckling, its available
// compressive and flexural strengths, the interaction of Section H1.1 that Section I5
// points to, and the search over nominal walls in steps of 1/16 in.
//
// In US customary units (in, ft, kips, kip-ft, ksi) or in the SI units the standard gives
// beside them (mm, m, kN, kN·m, MPa, with Es = 200 000 MPa and Ec = 0.043wc^1.5·√f′c).
// The formulas run in the section's own units (in, kips, ksi or mm, N, MPa); forces are
// kept in kips or kN and moments in kip-ft or kN·m. Every formula runs in checked
// extended precision (Ext) in the order written beside it and is stored as a double.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "kernel/condition.h"

namespace valdrin::aisc360 {

enum class Tube { Erw, Seamless };
enum class Method { Lrfd, Asd };
enum class Slenderness { Compact, Noncompact, Slender };
enum class Units { Us, Si };

// What a system of units sets: the constants of the standard in it, its limits and the
// names of its units.
struct UnitSystem {
    Units units;
    long double Es;           // modulus of the steel
    long double EcFactor;     // Ec = EcFactor·wc^1.5·√f′c
    long double perInch;      // the length unit in an inch: 1 or 25.4 (walls are sixteenths of an inch)
    long double perLc;        // the length unit in one unit of Lc: 12 (ft) or 1000 (m)
    long double forceOut;     // the force unit in a stress × area: 1 (kips) or 1/1000 (N → kN)
    long double momentOut;    // the moment unit in a stress × length³: 1/12 (kip-in → kip-ft) or 1e-6 (N·mm → kN·m)
    double fcMin, fcMax, FyMax, wcMin, wcMax;  // I1.3, I2.1b
    std::string_view length, lc, force, moment, stress, weight, area, inertia, stiffness;
};
const UnitSystem& unitSystem(Units units);

// A steel of the table: its name and specified minimum yield stress.
struct Steel {
    std::string_view name;
    double Fy;  // ksi
};
// The yield stress of a steel of the table in a system of units (MPa: the ksi converted
// at 6.894757 MPa/ksi).
double yieldStress(const Steel& steel, Units units);
// The megapascals in a ksi: 4.4482216152605 kN / 645.16 mm².
long double megapascalsPerKsi();
std::span<const Steel> steels();

struct Inputs {
    Units units = Units::Us;
    double D = 0;    // outside diameter, in | mm
    double Lc = 0;   // effective length, ft | m
    double Pr = 0;   // required axial strength (compression), kips | kN
    double Mr = 0;   // required flexural strength, kip-ft | kN·m (its magnitude is used)
    double fc = 0;   // f′c, ksi | MPa
    bool fcGiven = true;  // f′c has no default: a design without it is refused
    double Fy = 0;   // ksi | MPa
    double wc = 145; // lb/ft³ | kg/m³
    Tube tube = Tube::Erw;
    Method method = Method::Lrfd;
    std::string steel;  // the table's name, or empty when Fy was given
};

// Why the rules give an input no meaning: the input's symbol and the reason.
struct Refusal {
    std::string input;
    std::string reason;
};
std::optional<Refusal> refusalOf(const Inputs& in);

// The criteria a trial is weighed by, each as a ratio of demand over limit.
enum class Criterion {
    Compression,    // Pr / Pc
    Interaction,    // H1-1a or H1-1b
    MaxSlenderness, // (D/t) / (0.31E/Fy), Table I1.1a
    SteelRatio,     // 0.01 / (As/Ag), I2.2a(a)
};

struct CriterionRatio {
    Criterion criterion;
    long double ratio;
};

struct Trial {
    int sixteenths = 0;  // the nominal wall in 1/16 in; 0 for another wall
    double tNom = 0, t = 0, Di = 0;  // in | mm
    double lambda = 0;               // D/t
    double As = 0, Ac = 0, Ag = 0, steelRatio = 0;  // in² | mm², As/Ag
    double Is = 0, Ic = 0;           // in⁴ | mm⁴
    double Ec = 0;                   // ksi | MPa
    // Forces in kips | kN, stresses in ksi | MPa, EIeff in kip·in² | N·mm².
    // Compression (Table I1.1a, I2.2b, I2.1b).
    double lpC = 0, lrC = 0, lmaxC = 0;
    Slenderness compression = Slenderness::Compact;
    double Pp = 0, Py = 0, Fn = 0, Pno = 0;
    double C3raw = 0, C3 = 0, EIeff = 0, Pe = 0, PnoPe = 0, Pn = 0, Pc = 0;
    // Flexure (Table I1.1b, I3.4b).
    double lpF = 0, lrF = 0;
    Slenderness flexure = Slenderness::Compact;
    bool flexureNeeded = false;  // Mr ≠ 0
    double y0 = 0;               // plastic neutral axis above the centre (compression above)
    double Mp = 0;               // I3.4b(a)
    // First yield (I3.4b(b), (c)): the elastic neutral axis above the centre, the limit of
    // the compressed steel (Fy, or Fn of a slender-element section), the first-yield moment.
    double yElastic = 0, FnFlexure = 0, My = 0;
    double Mn = 0, Mc = 0;       // moments in kip-ft | kN·m
    // Interaction (H1.1).
    double PrPc = 0, MrMc = 0, interaction = 0;
    bool h11a = false;  // Pr/Pc ≥ 0.2
    Conditions conditions;
    bool passes = false;
    std::vector<CriterionRatio> ratios;
};

// Flexural buckling of a filled section (I2.1b with EIeff and C3 of I2.2b), shared by
// every filled shape: C3 = 0.45 + 3(As/Ag) ≤ 0.9, EIeff = Es·Is + C3·Ec·Ic,
// Pe = π²EIeff/Lc², Pn by I2-2 or I2-3.
struct BucklingSection {
    double As, Ag, Is, Ic, Ec;  // the section's units
    double Pno;                 // kips | kN
    double Lc;                  // ft | m
};
struct Buckling {
    double C3raw = 0, C3 = 0, EIeff = 0, Pe = 0, PnoPe = 0, Pn = 0;
};
Buckling flexuralBuckling(const UnitSystem& u, const BucklingSection& s);

// The trial of a nominal wall of n/16 in; none when the wall leaves no room inside the tube.
std::optional<Trial> evaluateTrial(const Inputs& in, int sixteenths);
// The same of any nominal wall in inches (a catalogue's 0.313 in); its sixteenths are 0.
std::optional<Trial> evaluateWall(const Inputs& in, double nominal);

struct SearchResult {
    std::vector<Trial> trials;  // every trial made, thinnest first
    std::optional<Trial> found; // the first that passes
};
// The walls from 1/8 in up in steps of 1/16 in while twice the nominal wall is below D.
SearchResult searchThickness(const Inputs& in);

// The largest ratio of a trial.
CriterionRatio largestRatio(const Trial& t);

std::string sixteenthsText(int sixteenths);  // "5/16 in", "1/2 in", "1 1/8 in"

namespace ref {
inline constexpr std::string_view kMaterials = "AISC 360-22 I1.3";
inline constexpr std::string_view kClassification = "AISC 360-22 I1.4, Table I1.1a";
inline constexpr std::string_view kFlexureClass = "AISC 360-22 I1.4, Table I1.1b";
inline constexpr std::string_view kFilledLimits = "AISC 360-22 I2.2a(a)";
inline constexpr std::string_view kFilledCompression = "AISC 360-22 I2.2b";
inline constexpr std::string_view kFlexuralBuckling = "AISC 360-22 I2.1b";
inline constexpr std::string_view kModulus = "AISC 360-22 I2.1b (Ec), I1.5 (Es)";
inline constexpr std::string_view kPlastic = "AISC 360-22 I1.2a";
inline constexpr std::string_view kFilledFlexure = "AISC 360-22 I3.4b";
inline constexpr std::string_view kCombined = "AISC 360-22 I5, H1.1";
inline constexpr std::string_view kDesignWall = "AISC 360-22 B4.2";
}  // namespace ref

}  // namespace valdrin::aisc360
