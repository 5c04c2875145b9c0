#pragma once
// Where each rule of the set is written, as the report and the conditions of use cite it.
//
// A reference whose paragraph or equation number has been read in the published text
// (EN 1994-1-1:2004 6.7.3.4 and 6.7.3.5, read in a scan of those pages; the clause and
// table names the design brief gives) is written plainly. A number that rests on the
// clause structure of EN 1994-1-1:2004 as remembered, not yet compared with the text,
// carries kToVerify, so that no checker takes it for a confirmed reference.

#include <string_view>

namespace valdrin::en1994::ref {

inline constexpr std::string_view kToVerify = " (paragraph number to be verified)";

// Read in the published text.
inline constexpr std::string_view kMethod = "EN 1994-1-1 6.7.3";
inline constexpr std::string_view kSecondOrderStiffness = "EN 1994-1-1 6.7.3.4(2), eq. (6.42)";
inline constexpr std::string_view kImperfection = "EN 1994-1-1 6.7.3.4(4), Table 6.5";
inline constexpr std::string_view kAmplification = "EN 1994-1-1 6.7.3.4(5), eq. (6.43), Table 6.4";
inline constexpr std::string_view kCompressionCheck = "EN 1994-1-1 6.7.3.5(2), eq. (6.44)";
inline constexpr std::string_view kBucklingCurve = "EN 1994-1-1 Table 6.5";
inline constexpr std::string_view kConcreteTable = "EN 1992-1-1 Table 3.1";
inline constexpr std::string_view kEcmOverride = "EN 1992-1-1 3.1.3";
inline constexpr std::string_view kBucklingCurves = "EN 1993-1-1 6.3.1";

// Standard parts of EN 1992-1-1 and EN 1993-1-1 outside the brief's text.
inline constexpr std::string_view kReduction = "EN 1993-1-1 6.3.1.2, eq. (6.49), Table 6.1";
inline constexpr std::string_view kSteelFactor = "EN 1993-1-1 6.1";
inline constexpr std::string_view kSteelModulus = "EN 1993-1-1 3.2.6";
inline constexpr std::string_view kConcreteFactor = "EN 1992-1-1 2.4.2.4, Table 2.1N";
inline constexpr std::string_view kCreep = "EN 1992-1-1 3.1.4";

// Paragraph and equation numbers of EN 1994-1-1 not yet compared with the text.
inline constexpr std::string_view kPlasticResistance =
    "EN 1994-1-1 6.7.3.2(1), eq. (6.30) (paragraph number to be verified)";
inline constexpr std::string_view kFilledConcreteFactor = "EN 1994-1-1 6.7.3.2(1) (paragraph number to be verified)";
inline constexpr std::string_view kConfinement =
    "EN 1994-1-1 6.7.3.2(6), eqs. (6.33)–(6.35) (paragraph number to be verified)";
inline constexpr std::string_view kConfinementEccentric =
    "EN 1994-1-1 6.7.3.2(7), eqs. (6.36)–(6.37) (paragraph number to be verified)";
inline constexpr std::string_view kContributionRatio = "EN 1994-1-1 6.7.3.3(1) (paragraph number to be verified)";
inline constexpr std::string_view kSlenderness = "EN 1994-1-1 6.7.3.3(2), eq. (6.39) (paragraph number to be verified)";
inline constexpr std::string_view kStiffness = "EN 1994-1-1 6.7.3.3(3), eq. (6.40) (paragraph number to be verified)";
inline constexpr std::string_view kLongTerm = "EN 1994-1-1 6.7.3.3(4), eq. (6.41) (paragraph number to be verified)";
inline constexpr std::string_view kPolygon = "EN 1994-1-1 6.7.3.2, Figure 6.19 (paragraph number to be verified)";
inline constexpr std::string_view kCombinedCheck =
    "EN 1994-1-1 6.7.3.6(1), eq. (6.46), Figure 6.18 (paragraph number to be verified)";
inline constexpr std::string_view kContributionLimits = "EN 1994-1-1 6.7.1(4) (paragraph number to be verified)";
inline constexpr std::string_view kSlendernessLimit = "EN 1994-1-1 6.7.3.1(1) (paragraph number to be verified)";
inline constexpr std::string_view kLocalBuckling =
    "EN 1994-1-1 6.7.1(9), Table 6.3 (paragraph number to be verified)";

}  // namespace valdrin::en1994::ref
