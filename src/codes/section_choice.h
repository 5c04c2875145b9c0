#pragma once
// A design made for a section chosen from a tube catalogue rather than for a wall of the
// code's own steps: which section it is, and the lighter (or thinner) sections of the
// same catalogue that were checked before it and failed, so that a reader sees nothing
// lighter in the catalogue works. Plain data: the catalogue search fills it, every front
// end prints it.

#include <optional>
#include <string>
#include <vector>

namespace valdrin::codes {

// A section of a catalogue as the outputs name it.
struct SectionFacts {
    std::string designation;    // "CHS 406.4×10.0", "HSS16.000×0.500"
    double diameter = 0;        // outer diameter D, mm
    double wall = 0;            // nominal wall t, mm
    long double massPerMetre = 0;  // kg/m: the catalogue's own, or π(D − t)t × 7850 kg/m³
};

// A section checked and found wanting: the check it fails, in the code's language.
struct SectionTried {
    SectionFacts section;
    std::string fails;  // "N–M: utilisation 1.0342", "D/t 102.3 > 90", or why the code cannot check it
};

struct SectionChoice {
    std::string catalogue;       // its name as --catalogue takes it: "en10210-2"
    std::string catalogueTitle;  // "EN 10210-2"
    std::string source;          // where the catalogue's rows come from
    // Lightest: the lightest section by mass per metre (ties: the smaller diameter);
    // otherwise the thinnest wall at one diameter.
    bool lightest = false;
    std::string request;         // what was asked, for the report: "D = 406.4 mm", "every diameter"
    std::optional<SectionFacts> chosen;  // none: no section of the request passes
    std::vector<SectionTried> lighter;   // every section checked before the chosen one, in that order
    std::size_t candidates = 0;          // the sections the request covers
};

}  // namespace valdrin::codes
