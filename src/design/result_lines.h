#pragma once
// The fourteen lines of the results dialog, in the order they are filled, and the
// three values derived only there.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "design_state.h"

namespace valdrin {

struct ResultLine {
    const char* label;  // the dialog's label name, e.g. "NuStr"
    const char* greek;  // the Greek letter drawn left of the line ("θ", "φ"), or ""
    std::string text;   // prefix, number, suffix, e.g. "Nu=5013.2kN"
    std::string number; // the number alone, as printed in text, e.g. "5013.2"
};

using ResultLines = std::array<ResultLine, 14>;

// The derived values, in extended precision; each throws its arithmetic Failure.
long double diameterToThickness(const DesignState& s);  // d / t
long double steelRatioPercent(const DesignState& s);    // (100 * Aa) / (Aa + Ac)
long double steelWeightTonnes(const DesignState& s);    // ((1e-9 * Aa) * Le) * 7.85

// Builds the lines in order. A failing derived value throws at its line, so the ratio
// line's failure is the one reported when several would fail.
ResultLines resultLines(const DesignState& s);

// A line as one text with its Greek letter in front ("θ=5.9889").
std::string withGreek(const ResultLine& line);

}  // namespace valdrin
