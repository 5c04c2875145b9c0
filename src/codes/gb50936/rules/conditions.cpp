#include "conditions.h"

#include "kernel/fixed_point.h"

namespace valdrin::gb50936 {

namespace {
const char* const kSelfCheck = "程序自检";
const char* const kCircularColumnDetailing = "GB 50017-2017 第15.3.2条";

// 0 < value ≤ 1
Condition unitFactor(const char* symbol, double value)
{
    return {symbol, value, 4, "0 < " + std::string(symbol) + " ≤ 1", value > 0 && value <= 1, kSelfCheck};
}
}  // namespace

Conditions conditionsOf(const ColumnInput& input, const TrialRecord& trial)
{
    Conditions c;
    c.push_back(unitFactor("φl", trial.phil.phil));
    c.push_back(unitFactor("φe", trial.phie.phie));
    c.push_back({"Nu", trial.Nu, 1, "0 < Nu ≤ N0 = " + formatFixed(trial.shortColumn.N0, 1) + " kN",
                 trial.Nu > 0 && trial.Nu <= trial.shortColumn.N0, kSelfCheck});
    // GB 50017-2017 15.3.2: the diameter of a circular CFST column should not be less
    // than 180 mm, its wall not thinner than 3 mm.
    c.push_back({"D", input.D, 1, "≥ 180 mm", input.D >= 180, kCircularColumnDetailing});
    c.push_back({"t", static_cast<long double>(trial.t), 0, "≥ 3 mm", trial.t >= 3, kCircularColumnDetailing});
    return c;
}

}  // namespace valdrin::gb50936
