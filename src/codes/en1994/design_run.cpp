#include "design_run.h"

#include "kernel/extended.h"
#include "report/figure_text.h"

namespace valdrin::codes::en1994 {

const rules::Trial* DesignRun::shown() const
{
    if (search.found)
        return &*search.found;
    const rules::Trial* least = nullptr;
    for (const rules::Trial& trial : search.trials)
        if (!least || trial.utilisation < least->utilisation)
            least = &trial;
    return least;
}

std::variant<DesignRun, InputRefusal> runDesign(const InputTexts& texts)
{
    auto read = readInputs(texts);
    if (auto* refused = std::get_if<InputRefusal>(&read))
        return *refused;
    const rules::Inputs& in = std::get<rules::Inputs>(read);
    return DesignRun {in, rules::searchThickness(in)};
}

std::string noTrialReason(const rules::Inputs& in, int t)
{
    const std::string wall = "t = " + std::to_string(t) + " mm";
    if (t < 1)
        return wall + ": a wall is at least 1 mm thick";
    if (!((Ext(0.5L) * Ext(in.d)) - Ext(t) > Ext(0)))
        return wall +
            " is not below the outer radius d/2 = " + report::reportNumber((Ext(0.5L) * Ext(in.d)).value(), 1) + " mm";
    return wall + ": no yield strength of " + rules::steelName(in.steel) + " is tabulated for it (" +
        rules::yieldStrengthSource(in.steel) + ")";
}

}  // namespace valdrin::codes::en1994
