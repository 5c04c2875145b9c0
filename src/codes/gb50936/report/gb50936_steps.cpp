#include "gb50936_steps.h"

#include <cmath>
#include <string>

#include "report/figure_text.h"
#include "report/formula_step.h"

namespace valdrin::report {

namespace {

using namespace gb50936;

constexpr long double kPi = 3.14159265358979323846264338327950288L;

using Values = std::vector<long double>;

// φl of 6.1.4 (or φ0, the same formula) for the length ratio, as its branch reads it.
CalculationStep slendernessStep(const std::string& symbol, const std::string& meaning, const std::string& ratioSymbol,
                                long double ratio, const SlendernessFactor& factor)
{
    switch (factor.formula) {
    case SlendernessFormula::Short:
        return {symbol, meaning, symbol + " = 1", "", "= " + fourDecimals(factor.phil), ratioSymbol + " ≤ 4"};
    case SlendernessFormula::Intermediate:
        return formulaStep(symbol, meaning, symbol + " = 1 − 0.0226 × (" + ratioSymbol + " − 4)", "= 1 − 0.0226 × ({0} − 4)",
                           {{ratio, 4}}, [](const Values& v) { return 1 - 0.0226L * (v[0] - 4); }, factor.phil, 4, "",
                           "4 < " + ratioSymbol + " ≤ 30");
    case SlendernessFormula::Slender:
        return formulaStep(symbol, meaning, symbol + " = 1 − 0.115 × √(" + ratioSymbol + " − 4)", "= 1 − 0.115 × √({0} − 4)",
                           {{ratio, 4}}, [](const Values& v) { return 1 - 0.115L * std::sqrt(v[0] - 4); }, factor.phil,
                           4, "", ratioSymbol + " > 30");
    }
    return {};
}

CalculationStep shortColumnStep(const TrialRecord& r)
{
    const std::string meaning = "轴心受压短柱的强度承载力设计值（第6.1.2条）";
    if (r.shortColumn.formula == ShortColumnFormula::Linear)
        return formulaStep("N0", meaning, "N0 = 0.9 × Ac × fc × (1 + α × θ)", "= 0.9 × {0} × {1} × (1 + {2} × {3}) / 1000",
                           {{r.Ac, 1}, {r.fc, 1}, {r.alpha, 1}, {r.theta, 4}},
                           [](const Values& v) { return 0.9L * v[0] * v[1] * (1 + v[2] * v[3]) / 1000; },
                           r.shortColumn.N0, 1, " kN", "θ ≤ [θ]");
    return formulaStep("N0", meaning, "N0 = 0.9 × Ac × fc × (1 + √θ + θ)", "= 0.9 × {0} × {1} × (1 + √{2} + {2}) / 1000",
                       {{r.Ac, 1}, {r.fc, 1}, {r.theta, 4}},
                       [](const Values& v) { return 0.9L * v[0] * v[1] * (1 + std::sqrt(v[2]) + v[2]) / 1000; },
                       r.shortColumn.N0, 1, " kN", "θ > [θ]");
}

CalculationStep lengthFactorStep(const MemberValues& m, const TrialRecord& r)
{
    const std::string meaning = "考虑柱身弯矩分布梯度影响的等效长度系数（第6.1.6条）";
    switch (r.k.kCase) {
    case LengthFactorCase::Axial:
        return {"k", meaning, "k = 1", "", "= " + fourDecimals(r.k.k), "无端弯矩：轴心受压柱"};
    case LengthFactorCase::NoSway:
        return formulaStep("k", meaning, "k = 0.5 + 0.3 × β + 0.2 × β²", "= 0.5 + 0.3 × {0} + 0.2 × {0}²",
                           {{m.moments.beta, 4}}, [](const Values& v) { return 0.5L + 0.3L * v[0] + 0.2L * v[0] * v[0]; },
                           r.k.k, 4, "", "无侧移框架柱");
    case LengthFactorCase::SwayNear:
        return formulaStep("k", meaning, "k = 1 − 0.625 × e0/rc", "= 1 − 0.625 × {0}", {{r.eccentricityRatio, 4}},
                           [](const Values& v) { return 1 - 0.625L * v[0]; }, r.k.k, 4, "",
                           "有侧移框架柱或悬臂柱，e0/rc ≤ 0.8");
    case LengthFactorCase::SwayFar:
        return {"k", meaning, "k = 0.5", "", "= " + fourDecimals(r.k.k), "有侧移框架柱或悬臂柱，e0/rc > 0.8"};
    case LengthFactorCase::FreeEndMoment:
        return formulaStep("k", meaning, "k = (1 + β1) / 2", "= (1 + {0}) / 2", {{m.moments.beta, 4}},
                           [](const Values& v) { return (1 + v[0]) / 2; }, r.k.k, 4, "",
                           "有侧移框架柱或悬臂柱，自由端有弯矩 M1（β1 = M1/M2）：k 不小于 (1 + β1)/2，取此值");
    }
    return {};
}

CalculationStep eccentricityStep(const TrialRecord& r)
{
    const std::string meaning = "考虑偏心率影响的承载力折减系数（第6.1.3条）";
    if (r.phie.formula == EccentricityFormula::Near)
        return formulaStep("φe", meaning, "φe = 1 / (1 + 1.85 × e0/rc)", "= 1 / (1 + 1.85 × {0})",
                           {{r.eccentricityRatio, 4}}, [](const Values& v) { return 1 / (1 + 1.85L * v[0]); },
                           r.phie.phie, 4, "", "e0/rc ≤ 1.55");
    return formulaStep("φe", meaning, "φe = 1 / (3.92 − 5.16 × φl + φl × e0/(0.3 × rc))",
                       "= 1 / (3.92 − 5.16 × {0} + {0} × {1} / 0.3)", {{r.phil.phil, 4}, {r.eccentricityRatio, 4}},
                       [](const Values& v) { return 1 / (3.92L - 5.16L * v[0] + v[0] * v[1] / 0.3L); }, r.phie.phie, 4,
                       "", "e0/rc > 1.55");
}

}  // namespace

std::string groupText(const SteelThicknessGroup& g, bool wholeWalls)
{
    if (g.over == 0)
        return "t ≤ " + std::to_string(g.upTo) + " mm";
    // A whole wall over 16 mm is at least 17 mm; a wall that is not whole (16.5 mm) is
    // named by the bounds of its group.
    if (!wholeWalls)
        return std::to_string(g.over) + " < t ≤ " + std::to_string(g.upTo) + " mm";
    return "t = " + std::to_string(g.over + 1) + "–" + std::to_string(g.upTo) + " mm";
}

std::vector<CalculationStep> memberSteps(const ColumnInput& in, const MemberValues& m)
{
    std::vector<CalculationStep> steps;
    steps.push_back(formulaStep("e0", "柱端轴心压力偏心距之较大者（第6.1.3条）", "e0 = 1000 × |M2| / N",
                                "= 1000 × {0} / {1}", {{std::fabs(in.M2), 1}, {in.N, 1}},
                                [](const Values& v) { return 1000 * v[0] / v[1]; }, m.e0, 1, " mm",
                                in.M2 < 0 ? "M2 为负：弯矩的正负只表示方向，取其绝对值（说明 3）" : ""));
    if (!m.moments.axial)
        steps.push_back(formulaStep(m.moments.freeEnd ? "β1" : "β", "柱端弯矩比（第6.1.6条）",
                                    m.moments.freeEnd ? "β1 = M1 / M2" : "β = M1 / M2", "= {0} / {1}",
                                    {{in.M1, 1}, {in.M2, 1}}, [](const Values& v) { return v[0] / v[1]; },
                                    m.moments.beta, 4, "",
                                    m.moments.beta < 0 ? "异号：双曲率弯曲" : "同号或 M1 = 0：单曲率弯曲"));
    steps.push_back(formulaStep("μL", "轴心受压柱的计算长度（k = 1，第6.1.5条）", "μL = μ × L × 1000",
                                "= {0} × {1} × 1000", {{in.mu, 4}, {in.L, 4}},
                                [](const Values& v) { return v[0] * v[1] * 1000; }, m.Le0, 1, " mm"));
    steps.push_back(formulaStep("μL/D", "轴心受压柱的长径比", "μL/D", "= {0} / {1}", {{m.Le0, 1}, {in.D, 1}},
                                [](const Values& v) { return v[0] / v[1]; }, m.Le0OverD, 4, ""));
    steps.push_back(slendernessStep("φ0", "按轴心受压柱考虑的 φl 值（第6.1.2条，按第6.1.4条计算）", "μL/D",
                                    m.Le0OverD, m.phi0));
    return steps;
}

std::vector<CalculationStep> trialSteps(const ColumnInput& in, const MemberValues& m, const TrialRecord& r)
{
    const std::string t = wallNumber(r.t);
    const long double tt = r.t;
    const bool wholeWall = wallDecimals(r.t) == 0;
    std::vector<CalculationStep> steps = {
        {"f", "钢管的抗拉、抗压强度设计值", "f（" + std::string(steelGradeName(in.steel)) + "，" +
                                                  groupText(r.steelGroup, wholeWall) +
                                                  " 组，GB 50017-2017 表4.4.1）",
         "", "= " + oneDecimal(r.f) + " N/mm²", ""},
        {"fc", "核心混凝土的抗压强度设计值",
         "fc（" + std::string(concreteGradeName(in.concrete)) + "，GB 50010-2010 表4.1.4-1）", "",
         "= " + oneDecimal(r.fc) + " N/mm²", ""},
        formulaStep("rc", "核心混凝土横截面的半径", "rc = D/2 − t", "= {0}/2 − " + t, {{in.D, 1}},
                    [tt](const Values& v) { return v[0] / 2 - tt; }, r.rc, 1, " mm"),
        formulaStep("As", "钢管的横截面面积", "As = π × (D − t) × t", "= π × ({0} − " + t + ") × " + t, {{in.D, 1}},
                    [tt](const Values& v) { return kPi * (v[0] - tt) * tt; }, r.As, 1, " mm²"),
        formulaStep("Ac", "核心混凝土的横截面面积", "Ac = π × rc²", "= π × {0}²", {{r.rc, 1}},
                    [](const Values& v) { return kPi * v[0] * v[0]; }, r.Ac, 1, " mm²"),
        formulaStep("θ", "套箍系数（第6.1.2条）", "θ = As × f / (Ac × fc)", "= {0} × {1} / ({2} × {3})",
                    {{r.As, 1}, {r.f, 1}, {r.Ac, 1}, {r.fc, 1}},
                    [](const Values& v) { return v[0] * v[1] / (v[2] * v[3]); }, r.theta, 4, ""),
        formulaStep("[θ]", "套箍系数的界限值（第6.1.2条，α 按表6.1.2）", "[θ] = 1 / (α − 1)²", "= 1 / ({0} − 1)²",
                    {{r.alpha, 1}}, [](const Values& v) { return 1 / ((v[0] - 1) * (v[0] - 1)); },
                    r.shortColumn.thetaLimit, 4, "",
                    "α = " + oneDecimal(r.alpha) + "（" + std::string(concreteGradeName(in.concrete)) + "）"),
        shortColumnStep(r),
        formulaStep("e0/rc", "偏心率（第6.1.3条）", "e0/rc", "= {0} / {1}", {{r.e0, 1}, {r.rc, 1}},
                    [](const Values& v) { return v[0] / v[1]; }, r.eccentricityRatio, 4, ""),
        lengthFactorStep(m, r),
        formulaStep("Le", "柱的等效计算长度（第6.1.5条）", "Le = μ × k × L × 1000", "= {0} × {1} × {2} × 1000",
                    {{in.mu, 4}, {r.k.k, 4}, {in.L, 4}}, [](const Values& v) { return v[0] * v[1] * v[2] * 1000; },
                    r.Le, 1, " mm"),
        formulaStep("Le/D", "长径比", "Le/D", "= {0} / {1}", {{r.Le, 1}, {in.D, 1}},
                    [](const Values& v) { return v[0] / v[1]; }, r.LeOverD, 4, ""),
        slendernessStep("φl", "考虑长细比影响的承载力折减系数（第6.1.4条）", "Le/D", r.LeOverD, r.phil),
    };
    const bool enough = r.Nu >= in.N;
    const CalculationStep check{"Nu ≥ N", "承载力验算（第6.1.1条）", "N ≤ Nu",
                                oneDecimal(r.Nu) + " kN " + (enough ? "≥ " : "< ") + oneDecimal(in.N) + " kN",
                                enough ? "满足" : "不满足", ""};
    if (!r.inFormulaRange) {
        steps.push_back({"Nu", "单肢柱的承载力设计值（第6.1.2条）", r.philPositive ? "φ0 ≤ 0" : "φl ≤ 0", "", "—",
                         "超出第6.1.4条公式的适用范围（Le/D ≥ " + fourDecimals(slendernessRangeEnd()) +
                             "）：公式不给出承载力，不满足"});
        return steps;
    }
    steps.push_back(eccentricityStep(r));
    steps.push_back(formulaStep("φl·φe", "两个折减系数之积（第6.1.2条）", "φl × φe", "= {0} × {1}",
                                {{r.phil.phil, 4}, {r.phie.phie, 4}}, [](const Values& v) { return v[0] * v[1]; },
                                r.phiProduct, 4, ""));
    steps.push_back({"φ0", "φl·φe 的上限（第6.1.2条）", "φl × φe ≤ φ0",
                     fourDecimals(r.phiProduct) + (r.capBinds ? " > " : " ≤ ") + fourDecimals(r.phi0.phil),
                     r.capBinds ? "取 φ0" : "不起控制",
                     r.capBinds ? "φl·φe 大于 φ0：以 φ0 代替 φl·φe" : ""});
    if (r.capBinds)
        steps.push_back(formulaStep("Nu", "单肢柱的承载力设计值（第6.1.2条）", "Nu = φ0 × N0", "= {0} × {1}",
                                    {{r.phi0.phil, 4}, {r.shortColumn.N0, 1}},
                                    [](const Values& v) { return v[0] * v[1]; }, r.Nu, 1, " kN", "φl·φe > φ0"));
    else
        steps.push_back(formulaStep("Nu", "单肢柱的承载力设计值（第6.1.2条）", "Nu = φl·φe × N0", "= {0} × {1}",
                                    {{r.phiProduct, 4}, {r.shortColumn.N0, 1}},
                                    [](const Values& v) { return v[0] * v[1]; }, r.Nu, 1, " kN"));
    steps.push_back(check);
    return steps;
}

}  // namespace valdrin::report
