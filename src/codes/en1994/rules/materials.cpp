#include "materials.h"

#include <array>

namespace valdrin::en1994 {

namespace {

struct Band {
    int upTo;     // the band holds upTo itself (and everything above the previous band)
    double fy;    // N/mm²
};

// EN 10025-2, Table 7 (minimum yield strength ReH by nominal thickness, bands ≤ 16,
// ≤ 40, ≤ 63, ≤ 80, ≤ 100 mm); EN 10210-1 gives the same values for hot-finished hollow
// sections of S235, S275 and S355 up to 63 mm. S420 and S460 (EN 10210-1 S420NH and
// S460NH): only t ≤ 16 mm has a value found in a citable source.
constexpr std::array<Band, 5> kS235{{{16, 235.0}, {40, 225.0}, {63, 215.0}, {80, 215.0}, {100, 215.0}}};
constexpr std::array<Band, 5> kS275{{{16, 275.0}, {40, 265.0}, {63, 255.0}, {80, 245.0}, {100, 235.0}}};
constexpr std::array<Band, 5> kS355{{{16, 355.0}, {40, 345.0}, {63, 335.0}, {80, 325.0}, {100, 315.0}}};
constexpr std::array<Band, 1> kS420{{{16, 420.0}}};
constexpr std::array<Band, 1> kS460{{{16, 460.0}}};

// The band of t and the band below it (nullptr for the first band).
struct Located {
    const Band* band = nullptr;
    int lowerBound = 0;  // 0 for the first band
};

// t ≤ upTo compares the wall with the band's whole bound exactly, whole wall or not.
template <std::size_t N>
Located locate(const std::array<Band, N>& bands, double t)
{
    int lower = 0;
    for (const Band& b : bands) {
        if (t <= b.upTo)
            return {&b, lower};
        lower = b.upTo;
    }
    return {};
}

Located locate(SteelGrade grade, double t)
{
    if (!(t >= 1))  // below the thinnest wall the program tries, or not a number
        return {};
    switch (grade) {
    case SteelGrade::S235: return locate(kS235, t);
    case SteelGrade::S275: return locate(kS275, t);
    case SteelGrade::S355: return locate(kS355, t);
    case SteelGrade::S420: return locate(kS420, t);
    case SteelGrade::S460: return locate(kS460, t);
    }
    return {};
}

struct ConcreteRow {
    ConcreteGrade grade;
    const char* name;
    double fck;  // N/mm²
    double Ecm;  // N/mm²
};

// EN 1992-1-1 Table 3.1: fck (MPa) and Ecm (GPa, here × 1000).
constexpr ConcreteRow kConcrete[] = {
    {ConcreteGrade::C20_25, "C20/25", 20.0, 30000.0}, {ConcreteGrade::C25_30, "C25/30", 25.0, 31000.0},
    {ConcreteGrade::C30_37, "C30/37", 30.0, 33000.0}, {ConcreteGrade::C35_45, "C35/45", 35.0, 34000.0},
    {ConcreteGrade::C40_50, "C40/50", 40.0, 35000.0}, {ConcreteGrade::C45_55, "C45/55", 45.0, 36000.0},
    {ConcreteGrade::C50_60, "C50/60", 50.0, 37000.0},
};

const ConcreteRow& rowOf(ConcreteGrade grade)
{
    for (const ConcreteRow& r : kConcrete)
        if (r.grade == grade)
            return r;
    return kConcrete[0];  // unreachable: every grade has a row
}

}  // namespace

std::string steelName(SteelGrade grade)
{
    switch (grade) {
    case SteelGrade::S235: return "S235";
    case SteelGrade::S275: return "S275";
    case SteelGrade::S355: return "S355";
    case SteelGrade::S420: return "S420";
    case SteelGrade::S460: return "S460";
    }
    return "";
}

std::string concreteName(ConcreteGrade grade) { return rowOf(grade).name; }

std::optional<SteelGrade> steelGradeNamed(const std::string& name)
{
    for (SteelGrade g : kSteelGrades)
        if (steelName(g) == name)
            return g;
    return std::nullopt;
}

std::optional<ConcreteGrade> concreteGradeNamed(const std::string& name)
{
    for (const ConcreteRow& r : kConcrete)
        if (name == r.name)
            return r.grade;
    return std::nullopt;
}

std::optional<double> yieldStrength(SteelGrade grade, double t)
{
    if (const Band* b = locate(grade, t).band)
        return b->fy;
    return std::nullopt;
}

std::string thicknessBand(SteelGrade grade, double t)
{
    const Located where = locate(grade, t);
    if (!where.band)
        return "";
    const std::string upper = "t ≤ " + std::to_string(where.band->upTo) + " mm";
    if (where.lowerBound == 0)
        return upper;
    return std::to_string(where.lowerBound) + " < " + upper;
}

std::string yieldStrengthSource(SteelGrade grade)
{
    switch (grade) {
    case SteelGrade::S235:
    case SteelGrade::S275:
    case SteelGrade::S355: return "EN 10025-2; EN 10210-1";
    case SteelGrade::S420:
    case SteelGrade::S460: return "EN 10210-1 (t ≤ 16 mm)";
    }
    return "";
}

double characteristicStrength(ConcreteGrade grade) { return rowOf(grade).fck; }
double tabulatedEcm(ConcreteGrade grade) { return rowOf(grade).Ecm; }

double alphaM(SteelGrade grade)
{
    switch (grade) {
    case SteelGrade::S235:
    case SteelGrade::S275:
    case SteelGrade::S355: return 0.9;
    case SteelGrade::S420:
    case SteelGrade::S460: return 0.8;
    }
    return 0.8;
}

}  // namespace valdrin::en1994
