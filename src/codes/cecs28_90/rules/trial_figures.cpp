#include "trial_figures.h"

#include <cmath>

#include "calculation.h"
#include "kernel/extended.h"
#include "search_end.h"
#include "trial_conditions.h"

namespace valdrin {

std::optional<long double> utilisationOf(const DesignState& trial)
{
    if (!(trial.Nu != 0.0) || !std::isfinite(trial.Nu) || !std::isfinite(trial.N))
        return std::nullopt;
    return (Ext(trial.N) / Ext(trial.Nu)).value();
}

TrialFigures trialFigures(const DesignState& trial) { return trialFigures(trial, resultLines(trial)); }

TrialFigures trialFigures(const DesignState& trial, ResultLines lines)
{
    TrialFigures f;
    f.state = trial;
    f.lines = std::move(lines);
    f.lengthRatio = lengthToDiameter(trial);
    if (trial.rc > 0.0) {
        f.eccentricityRatio = eccentricityRatio(trial);
        f.firstPhieFormula = takesFirstPhieFormula(*f.eccentricityRatio);
        f.conditions = trialConditions(trial);
    }
    f.utilisation = utilisationOf(trial);
    return f;
}

TrialFigures trialFiguresAt(const DesignState& record, std::int32_t t) { return trialFigures(trialAt(record, t)); }

}  // namespace valdrin
