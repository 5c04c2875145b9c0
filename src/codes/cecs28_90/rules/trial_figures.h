#pragma once
// Everything the design core says about one trial of the search, computed once: the
// record holding the trial, its fourteen figures as printed, the ratios that choose the
// formulas' branches, and N/Nu. The report and the command line take a trial's figures
// from here and never compute one themselves.

#include <cstdint>
#include <optional>

#include "design_state.h"
#include "kernel/condition.h"
#include "result_lines.h"

namespace valdrin {

struct TrialFigures {
    DesignState state;  // the record holding the trial (Le in mm)
    ResultLines lines;  // its fourteen figures, as the results dialog prints them
    long double lengthRatio = 0;  // Le / d, as the slenderness factor takes it
    // e0 / rc as the trial's pass takes it; none when the trial has no inner radius.
    std::optional<long double> eccentricityRatio;
    bool firstPhieFormula = false;  // φe = 1 / (1 + 1.85 e0/rc); otherwise 0.4 rc / e0
    std::optional<long double> utilisation;  // N / Nu (utilisationOf)
    Conditions conditions;  // trialConditions, for a trial with an inner radius; else none
};

// N / Nu in extended precision; none where Nu is zero or N or Nu is not finite. The
// quotient of two doubles always fits the extended range, so it never fails.
std::optional<long double> utilisationOf(const DesignState& trial);

// The figures of the trial a record holds. Throws the results dialog's failure when a
// line cannot be computed.
TrialFigures trialFigures(const DesignState& trial);
// The same with the trial's lines already computed (resultLines(trial)).
TrialFigures trialFigures(const DesignState& trial, ResultLines lines);

// The figures of the search's pass at thickness t, replayed on a copy of the record.
TrialFigures trialFiguresAt(const DesignState& record, std::int32_t t);

}  // namespace valdrin
