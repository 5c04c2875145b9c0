#pragma once
// valdrin-cli with a tube catalogue: --catalogues lists them, --catalogue NAME --list
// prints one's rows, and --catalogue NAME designs with its sections (a single run or a
// batch row).

#include <optional>
#include <string_view>

#include "catalogues/catalogue.h"
#include "codes/rule_set.h"
#include "options.h"
#include "output_buffer.h"

namespace valdrin::cli {

// The catalogues, one line each: name, title, what it holds, its number of sections.
void writeCatalogueList(OutputBuffer& out);

// The rows of a catalogue as CSV: designation,D_mm,t_mm,mass_kg_m.
void writeCatalogueRows(OutputBuffer& out, const catalogues::Catalogue& catalogue);

// The design of texts with the catalogue's sections under rules: at the diameter that
// texts give (its thinnest wall, or with wallText that wall), else the lightest section
// (within range). A d or wall text that is not a number is Invalid, naming it.
codes::CodeDesign designWithCatalogue(const codes::RuleSet& rules, const codes::InputTexts& texts,
                                      const catalogues::Catalogue& catalogue,
                                      std::optional<std::pair<double, double>> range, std::string_view wallText);

}  // namespace valdrin::cli
