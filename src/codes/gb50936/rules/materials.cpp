#include "materials.h"

#include <array>
#include <utility>

namespace valdrin::gb50936 {

namespace {

struct ConcreteRow {
    ConcreteGrade grade;
    std::string_view name;
    double fc;     // GB 50010-2010 Table 4.1.4-1, N/mm²
    double alpha;  // GB 50936-2014 Table 6.1.2
};

// GB 50010-2010 Table 4.1.4-1 (fc) and GB 50936-2014 Table 6.1.2 (α: 2.0 for C50 and
// below, 1.8 for C55 to C80).
constexpr std::array<ConcreteRow, 11> kConcrete{{
    {ConcreteGrade::C30, "C30", 14.3, 2.0},
    {ConcreteGrade::C35, "C35", 16.7, 2.0},
    {ConcreteGrade::C40, "C40", 19.1, 2.0},
    {ConcreteGrade::C45, "C45", 21.1, 2.0},
    {ConcreteGrade::C50, "C50", 23.1, 2.0},
    {ConcreteGrade::C55, "C55", 25.3, 1.8},
    {ConcreteGrade::C60, "C60", 27.5, 1.8},
    {ConcreteGrade::C65, "C65", 29.7, 1.8},
    {ConcreteGrade::C70, "C70", 31.8, 1.8},
    {ConcreteGrade::C75, "C75", 33.8, 1.8},
    {ConcreteGrade::C80, "C80", 35.9, 1.8},
}};

const ConcreteRow& rowOf(ConcreteGrade grade) { return kConcrete[static_cast<std::size_t>(grade)]; }

// GB 50017-2017 Table 4.4.1, f (tension, compression and bending) by thickness, where
// the thickness of a tube is its wall thickness (note 1 of the table). The 2017 table
// names the second steel Q345, the grade that GB/T 1591-2018 names Q355.
constexpr SteelThicknessGroup kQ235[] = {{0, 16, 215.0}, {16, 40, 205.0}, {40, 100, 200.0}};
constexpr SteelThicknessGroup kQ355[] = {
    {0, 16, 305.0}, {16, 40, 295.0}, {40, 63, 290.0}, {63, 80, 280.0}, {80, 100, 270.0}};
constexpr SteelThicknessGroup kQ390[] = {{0, 16, 345.0}, {16, 40, 330.0}, {40, 63, 310.0}, {63, 100, 295.0}};
constexpr SteelThicknessGroup kQ420[] = {{0, 16, 375.0}, {16, 40, 355.0}, {40, 63, 320.0}, {63, 100, 305.0}};
constexpr SteelThicknessGroup kQ460[] = {{0, 16, 410.0}, {16, 40, 390.0}, {40, 63, 355.0}, {63, 100, 340.0}};

struct SteelRow {
    SteelGrade grade;
    std::string_view name;
    std::span<const SteelThicknessGroup> groups;
};

const std::array<SteelRow, 5> kSteel{{
    {SteelGrade::Q235, "Q235", kQ235},
    {SteelGrade::Q355, "Q355", kQ355},
    {SteelGrade::Q390, "Q390", kQ390},
    {SteelGrade::Q420, "Q420", kQ420},
    {SteelGrade::Q460, "Q460", kQ460},
}};

const SteelRow& rowOf(SteelGrade grade) { return kSteel[static_cast<std::size_t>(grade)]; }

// The grade of the row whose name is exactly the text.
template <class Rows>
auto gradeNamed(const Rows& rows, std::string_view name) -> std::optional<decltype(rows[0].grade)>
{
    for (const auto& row : rows)
        if (row.name == name)
            return row.grade;
    return std::nullopt;
}

}  // namespace

std::string_view concreteGradeName(ConcreteGrade grade) { return rowOf(grade).name; }

std::optional<ConcreteGrade> concreteGradeNamed(std::string_view name) { return gradeNamed(kConcrete, name); }

double concreteStrength(ConcreteGrade grade) { return rowOf(grade).fc; }

double confinementCoefficient(ConcreteGrade grade) { return rowOf(grade).alpha; }

std::string_view steelGradeName(SteelGrade grade) { return rowOf(grade).name; }

std::optional<SteelGrade> steelGradeNamed(std::string_view name) { return gradeNamed(kSteel, name); }

std::span<const SteelThicknessGroup> steelGroups(SteelGrade grade) { return rowOf(grade).groups; }

std::optional<SteelThicknessGroup> steelGroupOf(SteelGrade grade, double t)
{
    // over < t ≤ upTo, as the table's rows read: a wall of 16 mm is in "≤ 16", one of
    // 16.5 mm in "> 16, ≤ 40". For whole t, t > 0 is the t ≥ 1 of the whole-mm search.
    const std::span<const SteelThicknessGroup> groups = steelGroups(grade);
    if (!(t > groups.front().over))
        return std::nullopt;
    for (const SteelThicknessGroup& group : groups)
        if (t <= group.upTo)
            return group;
    return std::nullopt;
}

}  // namespace valdrin::gb50936
