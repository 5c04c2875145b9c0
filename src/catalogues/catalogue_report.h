#pragma once
// The calculation report of a design: the code's own, and for a catalogue's section the
// section named in the conclusion with every lighter (or thinner) section of the
// catalogue that was checked before it and the check it fails.

#include "codes/rule_set.h"
#include "report/report.h"

namespace valdrin::catalogues {

// The code's report of the design; when the design is a catalogue's section, its
// conclusion goes on to name the section and the lighter ones that fail.
// Throws as RuleSet::report does.
report::Report reportOf(const codes::RuleSet& rules, const codes::CodeDesign& design,
                        const report::ReportHeader& header);

// What a report says of a catalogue's section, in the code's language: a title and its
// blocks.
report::Section sectionChoiceSection(const codes::SectionChoice& choice, const codes::CodeDesign& design,
                                     bool chinese);

}  // namespace valdrin::catalogues
