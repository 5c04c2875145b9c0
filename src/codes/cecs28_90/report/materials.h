#pragma once
// The materials as the report names them: the entries of the main window's selection
// boxes, and the thickness groups of the tabled steels.

#include <cstdint>
#include <string>

namespace valdrin::report {

// "C30" ... "C60" for the tabled grades; "其它" for every other grade (the custom
// strength typed into the window, also when text was typed into the box).
std::string concreteName(std::int32_t grade);

// "3号钢", "16Mn钢", "15MnV钢"; "其它" for every other steel kind (custom strength).
std::string steelName(std::int32_t steelKind);

// The thickness group that t falls in, in whole millimetres: "t ≤ 20 mm",
// "t = 21–40 mm", "t ≥ 41 mm"; empty for a steel without a table.
std::string steelGroupText(std::int32_t steelKind, std::int32_t t);

}  // namespace valdrin::report
