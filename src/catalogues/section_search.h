#pragma once
// The design of a column with a catalogue's tube: the thinnest wall of the catalogue at
// the diameter asked for, or the lightest section of the whole catalogue (or of a range
// of diameters) that the code accepts: its capacity reached and every condition it
// checks met. Every section is designed through the seam as the check of its wall at its
// diameter; nothing assumes that a thicker wall or a larger tube carries more.

#include <optional>
#include <string>

#include "catalogue.h"
#include "codes/rule_set.h"

namespace valdrin::catalogues {

struct SectionRequest {
    const Catalogue* catalogue = nullptr;
    // Lengths in the unit the code reads d in (mm, or inches for a code in US units).
    std::optional<double> diameter;                     // one diameter: its thinnest wall that passes
    std::optional<std::pair<double, double>> diameters;  // a range, both ends included: the lightest in it
    std::optional<double> wall;                          // with a diameter: that section alone, in mm
};

// The design of the section chosen (the check of its wall, with design.section saying
// which section and which lighter ones fail); Insufficient when none passes; the first
// section's design when the code refuses the inputs or fails; Invalid ("d" or "t") when
// the catalogue has no section asked for.
codes::CodeDesign designWithCatalogue(const codes::RuleSet& rules, const codes::InputTexts& texts,
                                      const SectionRequest& request);

// Whether a catalogue design found its section: the check of the section passed.
bool foundSection(const codes::CodeDesign& design);

// "CHS 406.4×10.0 (EN 10210-2)".
std::string sectionName(const codes::SectionChoice& choice);

// The diameter a d text gives: a positive number, blanks around it allowed; nothing for
// any other text.
std::optional<double> diameterOf(std::string_view text);

// Reads "MIN..MAX" (two positive numbers, MIN ≤ MAX); nothing for any other text.
std::optional<std::pair<double, double>> diameterRange(std::string_view text);

}  // namespace valdrin::catalogues
