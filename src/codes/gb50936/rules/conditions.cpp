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
    c.push_back(unitFactor("φ0", trial.phi0.phil));
    c.push_back(unitFactor("φe", trial.phie.phie));
    c.push_back({"Nu", trial.Nu, 1, "0 < Nu ≤ N0 = " + formatFixed(trial.shortColumn.N0, 1) + " kN",
                 trial.Nu > 0 && trial.Nu <= trial.shortColumn.N0, kSelfCheck});
    // GB 50017-2017 15.3.2: the diameter of a circular CFST column should (宜) not be
    // less than 180 mm; its wall shall (应) not be thinner than 3 mm.
    c.push_back({"D", input.D, 1, "宜 ≥ 180 mm", input.D >= 180, kCircularColumnDetailing, Obligation::Recommendation});
    // The wall prints as given: 44, or 6.3 for a catalogue's wall.
    c.push_back({"t", static_cast<long double>(trial.t), wallDecimals(trial.t), "≥ 3 mm", trial.t >= 3,
                 kCircularColumnDetailing});
    return c;
}

Condition formulaRangeCondition(const MemberValues& member)
{
    return {"Le/D（k = 1）", member.Le0OverD, 4,
            "< " + formatFixed(slendernessRangeEnd(), 4) + "（φ0 > 0，第6.1.4条公式的适用范围）",
            member.phi0.phil > 0, kSelfCheck};
}

UncheckedLimits uncheckedLimits()
{
    return {
        {"钢管的外径与壁厚之比 D/t", "GB 50936-2014 第4.1.6条"},
        {"构件的容许长细比", "GB 50936-2014 第4.1.7条、表4.1.7"},
        {"浇筑混凝土前空钢管的轴向应力不大于其抗压强度设计值的 60%，并满足稳定要求（施工阶段）",
         "GB 50936-2014 第4.1.8条"},
    };
}

}  // namespace valdrin::gb50936
