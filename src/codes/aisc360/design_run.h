#pragma once
// One design under AISC 360-22 as the rule set keeps it: the inputs read, the search
// (or the wall checked alone), what the front ends print of it and the record the
// report and the N–M chart are made from.

#include <optional>
#include <string>
#include <vector>

#include "codes/aisc360/rules.h"
#include "codes/rule_set.h"

namespace valdrin::aisc360 {

struct Run {
    Inputs inputs;
    SearchResult search;
    std::optional<Trial> checked;

    // The wall checked, the wall found, or the strongest trial (smallest largest ratio).
    const Trial* shown() const;
    // The wall one step thinner than the one found, when there was one.
    const Trial* below() const;
};

struct RunRecord final : codes::DesignRecord {
    RunRecord(Run made, codes::InputTexts given) : run(std::move(made)), texts(std::move(given)) {}
    Run run;
    codes::InputTexts texts;
};

// The criterion that governs the shown trial: for a wall found above the first trial,
// the one that set it (the largest ratio at the found wall among those that fail one
// step thinner); otherwise the largest ratio.
CriterionRatio governingOf(const Run& run);

std::string criterionName(Criterion c);
std::string classText(Slenderness s);

// The nominal wall as the code names it: "5/16 in", or a wall of no sixteenth in the
// run's unit ("0.313 in", "8 mm").
std::string wallName(const Trial& t, Units units);
// The nominal wall in mm.
double wallMillimetres(const Trial& t, Units units);

std::vector<codes::NamedFigure> figuresOf(const Trial& t, const UnitSystem& u);
UncheckedLimits uncheckedLimits();

// Fills a design's figures, conditions, governing check and record from a run.
void describe(codes::CodeDesign& out, Run run, const codes::InputTexts& texts);

}  // namespace valdrin::aisc360
