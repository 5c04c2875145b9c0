#pragma once
// The calculation report of a design: the code's own, and for a catalogue's section a
// last section that names the section and lists every lighter (or thinner) section of the
// catalogue that was checked before it with the check it fails.

#include "codes/rule_set.h"
#include "report/report.h"

namespace valdrin::catalogues {

// The code's report of the design, with the catalogue's section when the design has one.
// Throws as RuleSet::report does.
report::Report reportOf(const codes::RuleSet& rules, const codes::CodeDesign& design,
                        const report::ReportHeader& header);

// The catalogue's section of a report in the code's language, headed by the number after
// the report's last section.
report::Section sectionChoiceSection(const codes::SectionChoice& choice, const codes::CodeDesign& design,
                                     bool chinese, const report::Report& before);

}  // namespace valdrin::catalogues
