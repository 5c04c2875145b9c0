#include "design_run.h"

#include <cmath>
#include <string>

#include "codes/en1994/rules/references.h"
#include "kernel/extended.h"
#include "kernel/number_text.h"
#include "report/figure_text.h"

namespace valdrin::codes::en1994 {

const rules::Trial* DesignRun::shown() const
{
    if (checked)
        return &*checked;
    if (search.found)
        return &*search.found;
    return rules::strongestTrial(search.trials);
}

std::optional<rules::CriterionRatio> DesignRun::governing() const
{
    const rules::Trial* trial = shown();
    if (!trial)
        return std::nullopt;
    if (!checked && search.found && search.previous)
        return rules::settingCriterion(*search.found, *search.previous);
    return rules::largestRatio(*trial);
}

UncheckedLimits uncheckedLimits()
{
    namespace ref = rules::ref;
    return {
        {"the cross-section is doubly symmetric and uniform over the length of the member (the program takes one "
         "tube for the whole column)",
         std::string(ref::kScope)},
        {"bending about one axis only (moments about a second axis need the check for biaxial bending)",
         std::string(ref::kUniaxialBending)},
        {"Ncr,eff and the member imperfection e0 are taken over the column length; the program takes the buckling "
         "length L as that length (an isolated column) and does not check the restraint of the column's ends",
         std::string(ref::kMemberLength)},
        {"no transverse load between the ends of the column: β of the end moments is used (the moment of a "
         "transverse load takes β = 1.0)",
         std::string(ref::kAmplification)},
    };
}

std::variant<DesignRun, InputRefusal> runDesign(const InputTexts& texts)
{
    auto read = readInputs(texts);
    if (auto* refused = std::get_if<InputRefusal>(&read))
        return *refused;
    const rules::Inputs& in = std::get<rules::Inputs>(read);
    return DesignRun {in, rules::searchThickness(in), std::nullopt};
}

bool isWholeWall(double t) { return std::isfinite(t) && t == std::floor(t); }

std::string wallNumber(double t)
{
    // Below 2^53 a whole double is an integer that long long holds; shortestText would
    // write some of them with an exponent ("1e+09").
    if (isWholeWall(t) && std::fabs(t) < 9007199254740992.0)
        return std::to_string(static_cast<long long>(t));
    return shortestText(t);
}

std::string noTrialReason(const rules::Inputs& in, double t)
{
    const std::string wall = "t = " + wallNumber(t) + " mm";
    if (!(t >= 1))
        return wall + ": a wall is at least 1 mm thick";
    if (!((Ext(0.5L) * Ext(in.d)) - Ext(t) > Ext(0)))
        return wall +
            " is not below the outer radius d/2 = " + report::reportNumber((Ext(0.5L) * Ext(in.d)).value(), 1) + " mm";
    return wall + ": no yield strength of " + rules::steelName(in.steel) + " is tabulated for it (" +
        rules::yieldStrengthSource(in.steel) + ")";
}

}  // namespace valdrin::codes::en1994
