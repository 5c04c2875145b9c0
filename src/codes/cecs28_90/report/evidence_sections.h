#pragma once
// The sections that let a checker verify the answer: the conditions of use of the
// trial found, the trials that show it is the smallest, and for an insufficient section
// how far it falls short and what would pass.

#include <string>

#include "design_facts.h"
#include "report/conditions_table.h"
#include "report/report.h"

namespace valdrin::report {

// "t = 1–43 mm 均 Nu < N（其中最大 Nu = 4986.8 kN，t = 40 mm）"
std::string minimalityConclusion(const DesignFacts& facts);

// The conclusion's table for an insufficient section.
ItemTable insufficiencyTable(const DesignFacts& facts);

Section conditionsSection(const DesignFacts& facts);
Section minimalitySection(const DesignFacts& facts);

}  // namespace valdrin::report
