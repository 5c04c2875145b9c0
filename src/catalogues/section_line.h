#pragma once
// The one line that names a catalogue's section of a design, as every front end prints
// it above the code's own figures.

#include <string>

#include "codes/rule_set.h"

namespace valdrin::catalogues {

// "section: CHS 406.4×10.0 (EN 10210-2), D = 406.4 mm, 97.80 kg/m (3 thinner sections
// fail)", or in Chinese; for a request no section passes, how many were checked. The
// design must carry a section choice.
std::string sectionLine(const codes::CodeDesign& design, bool chinese);

}  // namespace valdrin::catalogues
