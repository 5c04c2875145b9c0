#pragma once
// A tube catalogue: the sections a maker's standard lists (designation, outer diameter,
// wall, and where the catalogue gives them the mass per metre and the design wall), read
// from its data file, with the file's own account of where its rows come from.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "codes/rule_set.h"

namespace valdrin::catalogues {

// The unit of a catalogue file's lengths, as its header names them (D_mm or D_in).
enum class LengthUnit { Millimetre, Inch };

struct Section {
    codes::SectionFacts facts;          // designation, D and t in mm, mass per metre in kg/m
    std::string diameterText;           // D as the file writes it, in the file's unit: "406.4", "16.000"
    std::string massText;               // the mass per metre in kg/m as the outputs print it: "97.8"
    std::optional<double> designWall;   // the design wall the catalogue gives, mm
};

struct Catalogue {
    std::string name;         // as --catalogue takes it: "en10210-2"
    std::string title;        // as an answer names it: "EN 10210-2"
    std::string description;  // "hot-finished circular hollow sections"
    std::string chineseDescription;  // "热成型圆形空心型钢", for the window in Chinese
    std::string source;       // the file's "# Source:" lines, joined
    LengthUnit unit = LengthUnit::Millimetre;
    // Inputs a code that takes them reads for every section of the catalogue: an ERW
    // tube's design wall (tube=erw).
    codes::InputTexts inputs;
    std::vector<Section> sections;  // by D, then t, as the file lists them
};

// What a catalogue is apart from its rows: the name of its file, its title and the inputs
// its sections carry.
struct CatalogueInfo {
    std::string_view name;
    std::string_view title;
    std::string_view description;
    std::string_view chineseDescription;
    std::string_view inputs;  // "key=value", or empty
};

// Reads a catalogue file. A file that is not one (a header of other columns, a row that
// is not numbers, rows out of order) is the program's own fault: InternalError, naming the
// file and line.
Catalogue parseCatalogue(const CatalogueInfo& info, std::string_view text);

// The mass per metre of a circular tube of steel, kg/m: π(D − t)t × 7850 kg/m³.
long double tubeMassPerMetre(double diameter, double wall);

}  // namespace valdrin::catalogues
