#pragma once
// The material design strengths of the GB 50936-2014 rules for solid circular
// concrete-filled steel tubes: the core concrete's fc by grade (GB 50010-2010), the
// coefficient α of the confinement limit by grade (GB 50936-2014 Table 6.1.2), and the
// tube steel's f by grade and wall thickness (GB 50017-2017 Table 4.4.1).

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace valdrin::gb50936 {

enum class ConcreteGrade { C30, C35, C40, C45, C50, C55, C60, C65, C70, C75, C80 };

inline constexpr ConcreteGrade kConcreteGrades[] = {
    ConcreteGrade::C30, ConcreteGrade::C35, ConcreteGrade::C40, ConcreteGrade::C45,
    ConcreteGrade::C50, ConcreteGrade::C55, ConcreteGrade::C60, ConcreteGrade::C65,
    ConcreteGrade::C70, ConcreteGrade::C75, ConcreteGrade::C80,
};

// "C30" ... "C80".
std::string_view concreteGradeName(ConcreteGrade grade);
// The grade whose name is exactly the text; nothing for any other text.
std::optional<ConcreteGrade> concreteGradeNamed(std::string_view name);

// fc, the design axial compressive strength of the concrete, N/mm².
double concreteStrength(ConcreteGrade grade);

// α of the short-column capacity: 2.0 up to C50, 1.8 for C55 to C80.
double confinementCoefficient(ConcreteGrade grade);

enum class SteelGrade { Q235, Q355, Q390, Q420, Q460 };

inline constexpr SteelGrade kSteelGrades[] = {
    SteelGrade::Q235, SteelGrade::Q355, SteelGrade::Q390, SteelGrade::Q420, SteelGrade::Q460,
};

// "Q235" ... "Q460".
std::string_view steelGradeName(SteelGrade grade);
std::optional<SteelGrade> steelGradeNamed(std::string_view name);

// One thickness group of a steel: over < t <= upTo (mm), with its design strength f
// (tension, compression and bending), N/mm². The bounds are whole mm; a wall between
// two of them (16.5 mm) belongs to the group above the lower one (over 16, up to 40).
struct SteelThicknessGroup {
    std::int32_t over;
    std::int32_t upTo;
    double f;

    friend bool operator==(const SteelThicknessGroup&, const SteelThicknessGroup&) = default;
};

// The groups of a steel, thinnest first; the last group's upTo is the thickest wall the
// table covers.
std::span<const SteelThicknessGroup> steelGroups(SteelGrade grade);

// The group of wall thickness t (mm, not necessarily whole): the first whose upTo is not
// below t. Nothing when t is not above the first group's lower bound (0 mm) or beyond
// the table.
std::optional<SteelThicknessGroup> steelGroupOf(SteelGrade grade, double t);

}  // namespace valdrin::gb50936
