#pragma once
// The materials of the European rule set: structural steel grades with their nominal
// yield strength by wall thickness, concrete strength classes with fck and Ecm, and the
// fixed material constants.

#include <optional>
#include <string>

namespace valdrin::en1994 {

// EN 1994-1-1 6.7: columns of steel grades S235 to S460.
enum class SteelGrade { S235, S275, S355, S420, S460 };
// EN 1994-1-1 6.7: normal weight concrete C20/25 to C50/60.
enum class ConcreteGrade { C20_25, C25_30, C30_37, C35_45, C40_50, C45_55, C50_60 };

inline constexpr SteelGrade kSteelGrades[] = {SteelGrade::S235, SteelGrade::S275, SteelGrade::S355,
                                              SteelGrade::S420, SteelGrade::S460};
inline constexpr ConcreteGrade kConcreteGrades[] = {ConcreteGrade::C20_25, ConcreteGrade::C25_30,
                                                    ConcreteGrade::C30_37, ConcreteGrade::C35_45,
                                                    ConcreteGrade::C40_50, ConcreteGrade::C45_55,
                                                    ConcreteGrade::C50_60};

// "S355", "C30/37": the names the user types and the report prints.
std::string steelName(SteelGrade grade);
std::string concreteName(ConcreteGrade grade);
std::optional<SteelGrade> steelGradeNamed(const std::string& name);
std::optional<ConcreteGrade> concreteGradeNamed(const std::string& name);

// Nominal yield strength fy (N/mm²) for a wall thickness t >= 1 mm, whole or not (a
// catalogue's 6.3 mm), from the thickness band the wall falls in (the upper bound belongs
// to the band: 40 is in "16 < t ≤ 40", 40.5 in "40 < t ≤ 63"). Nothing where no sourced
// value exists: beyond 100 mm for every grade, and beyond 16 mm for S420 and S460 (their
// thicker bands were not found in a citable source).
std::optional<double> yieldStrength(SteelGrade grade, double t);
// The thickness band of t as text, e.g. "t ≤ 16 mm", "16 < t ≤ 40 mm"; "" without fy.
std::string thicknessBand(SteelGrade grade, double t);
// Where the fy value comes from.
std::string yieldStrengthSource(SteelGrade grade);

// EN 1992-1-1 Table 3.1: fck (N/mm²) and the tabulated Ecm (N/mm², the table's GPa × 1000).
double characteristicStrength(ConcreteGrade grade);
double tabulatedEcm(ConcreteGrade grade);

// EN 1994-1-1 6.7.3.6: αM = 0.9 for S235 to S355, 0.8 for S420 and S460.
double alphaM(SteelGrade grade);

// Fixed constants of the rule set.
inline constexpr double kEa = 210000.0;     // N/mm², modulus of structural steel
inline constexpr double kGammaM0 = 1.0;     // EN 1993-1-1 6.1(1), recommended value (γM1 alike)
inline constexpr double kGammaC = 1.5;      // EN 1992-1-1 2.4.2.4, persistent situations
inline constexpr double kConcreteFactor = 1.0;  // EN 1994-1-1 6.7.3: 1.0 in place of 0.85 for filled sections

}  // namespace valdrin::en1994
