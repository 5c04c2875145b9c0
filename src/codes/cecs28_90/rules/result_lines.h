#pragma once
// The fourteen figures of a design, in the order the results dialog fills its lines,
// with everything the front ends say about each: the dialog's label and text, the
// meaning, the unit, and the command line's column name. The results dialog, the
// command line's CSV and JSON, and the report all read them from here.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "design_state.h"

namespace valdrin {

enum class Figure { Nu, N0, theta, Ac, Aa, phil, phie, e0, rc, fa, fc, dt, rho, Wa };
inline constexpr std::size_t kFigureCount = 14;

struct FigureInfo {
    const char* label;    // the dialog's label name, e.g. "NuStr"
    const char* greek;    // the Greek letter drawn left of the line ("θ", "φ"), or ""
    const char* prefix;   // the line's text before the number, e.g. "Nu="
    const char* suffix;   // the line's text after the number, e.g. "kN"
    int decimals;         // printed with this many decimals
    const char* meaning;  // what the figure is, e.g. "钢管砼单肢柱的承载力设计值"
    const char* hint;     // the dialog's tooltip for the line, or ""
    const char* unit;     // the unit as the report writes it ("kN", "mm²"), or ""
    const char* column;   // the command line's CSV column, e.g. "Nu_kN"
};

const FigureInfo& figureInfo(Figure figure);

struct ResultLine {
    Figure figure;
    const char* label;  // figureInfo(figure).label
    const char* greek;  // figureInfo(figure).greek
    std::string text;   // prefix, number, suffix, e.g. "Nu=5013.2kN"
    std::string number; // the number alone, as printed in text, e.g. "5013.2"
};

class ResultLines {
public:
    const ResultLine& operator[](Figure f) const { return lines_[static_cast<std::size_t>(f)]; }
    const ResultLine& operator[](std::size_t i) const { return lines_[i]; }
    ResultLine& operator[](Figure f) { return lines_[static_cast<std::size_t>(f)]; }
    // The number of a figure as printed, e.g. "5013.2".
    const std::string& number(Figure f) const { return (*this)[f].number; }

    static constexpr std::size_t size() { return kFigureCount; }
    auto begin() const { return lines_.begin(); }
    auto end() const { return lines_.end(); }
    const ResultLine& front() const { return lines_.front(); }

private:
    std::array<ResultLine, kFigureCount> lines_{};
};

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
