#include "cecs28_90_rule_set.h"

#include <charconv>
#include <cmath>
#include <exception>

#include "codes/cecs28_90/report/build_report.h"
#include "codes/cecs28_90/rules/column_design.h"
#include "codes/cecs28_90/rules/result_lines.h"
#include "codes/cecs28_90/rules/selection_lists.h"
#include "codes/cecs28_90/rules/texts.h"
#include "codes/cecs28_90/rules/trial_figures.h"
#include "failure/failure.h"
#include "kernel/extended.h"
#include "kernel/fixed_point.h"
#include "kernel/number_text.h"
#include "report/figure_text.h"
#include "report/plot_layout.h"
#include "report/svg_chart.h"
#include "text/outside_text.h"

namespace valdrin::codes {

namespace {

// The window's fields and boxes. Le is the effective length; a comparison with a rule
// set that takes the member length L and the factor μ passes those instead, and Le is
// then μ·L.
constexpr InputSpec kInputs[] = {
    {"d", "d", "mm", "外径", "500"},
    {"le", "Le", "m", "计算长度（未给出时取 μ × L）", "4.5"},
    {"l", "L", "m", "柱的长度（仅在未给出 Le 时使用）", ""},
    {"mu", "μ", "", "计算长度系数（仅在未给出 Le 时使用）", "1"},
    {"n", "N", "kN", "轴向压力设计值", "5000"},
    {"m", "M", "kN·m", "弯矩设计值", "1000"},
    {"concrete", "混凝土", "", "砼强度等级 C30–C60 或 其它", "C30"},
    {"fc", "fc", "N/mm²", "其它混凝土的强度设计值", "15.0"},
    {"steel", "钢材", "", "钢材 3号钢、16Mn钢、15MnV钢 或 其它", "3号钢"},
    {"fa", "fa", "N/mm²", "其它钢材的强度设计值", "215.0"},
};

std::string textOf(const InputTexts& texts, std::string_view key) { return givenOrDefault(kInputs, texts, key); }

std::string shortest(double x)
{
    char text[32];
    return std::string(text, std::to_chars(text, text + sizeof text, x).ptr);
}

// The effective length's text: Le when given, else μ·L (L alone when μ is not given).
// Empty with the refusal in why when L or μ is not a number.
std::string effectiveLengthText(const InputTexts& texts, std::string& why, std::string& key)
{
    if (texts.contains("le") || !texts.contains("l"))
        return textOf(texts, "le");
    if (!texts.contains("mu"))
        return textOf(texts, "l");
    for (const char* k : {"l", "mu"})
        if (const ParsedReal p = parseReal(textOf(texts, k)); p.errorPosition != 0) {
            key = k;
            why = std::string(k == std::string_view("l") ? "L" : "μ") + "：" + text::quotedValue(textOf(texts, k), "“", "”") + " 不是实数（第 " +
                  std::to_string(p.errorPosition) + " 个字符）";
            return {};
        }
    double le = 0;
    store(le, Ext(toDouble(parseReal(textOf(texts, "mu")).value)) * Ext(toDouble(parseReal(textOf(texts, "l")).value)));
    return shortest(le);
}

// The window's side of field reading, on texts: a rejected text is noted.
class TextFields final : public FieldPort {
public:
    TextFields(const InputTexts& texts, std::string le) : texts_(texts), le_(std::move(le)) {}

    std::string fieldText(InputField field) override
    {
        return field == InputField::EffectiveLength ? le_ : textOf(texts_, keyOf(field));
    }
    void rejectText(InputField field, std::size_t position) override
    {
        key = keyOf(field);
        why = fieldName(field) + std::string("：") + text::kNotARealNumber + "（第 " + std::to_string(position) + " 个字符）";
    }
    void rejectValue(InputField field, const char* warning) override
    {
        key = keyOf(field);
        why = fieldName(field) + std::string("：") + warning;
    }

    std::string key;
    std::string why;

private:
    static const char* keyOf(InputField field)
    {
        switch (field) {
        case InputField::Diameter: return "d";
        case InputField::EffectiveLength: return "le";
        case InputField::AxialForce: return "n";
        case InputField::Moment: return "m";
        case InputField::ConcreteStrength: return "fc";
        case InputField::SteelStrength: return "fa";
        }
        return "";
    }
    const InputTexts& texts_;
    std::string le_;
};

// The record a finished search leaves, as the results dialog shows it: what the report
// and the envelope are read from.
struct SearchRecord final : DesignRecord {
    explicit SearchRecord(const DesignState& state) : state(state) {}
    DesignState state;
};

// The outcome of the calculation on the texts, with the record it left.
struct Run {
    CodeDesign design;
    DesignState record;  // the results shown (ColumnDesign::resultsState)
};

CodeDesign invalid(std::string key, std::string message)
{
    CodeDesign d;
    d.outcome = CodeOutcome::Invalid;
    d.invalidInput = std::move(key);
    d.message = std::move(message);
    return d;
}

void describe(CodeDesign& d, const DesignState& s)
{
    const TrialFigures figures = trialFigures(s);
    static const char* const kKeys[kFigureCount] = {"Nu", "N0", "theta", "Ac", "Aa", "phil", "phie",
                                                    "e0", "rc", "fa", "fc", "d_t", "rho", "Wa"};
    const long double values[kFigureCount] = {s.Nu,  s.N0, s.theta, s.Ac, s.Aa, s.phil, s.phie, s.e0, s.rc, s.fa, s.fc,
                                              diameterToThickness(s), steelRatioPercent(s), steelWeightTonnes(s)};
    for (std::size_t i = 0; i < kFigureCount; ++i) {
        const FigureInfo& info = figureInfo(static_cast<Figure>(i));
        d.figures.push_back({kKeys[i], std::string(info.greek) + kKeys[i], values[i], info.decimals, info.unit});
    }
    d.figures[static_cast<std::size_t>(Figure::theta)].symbol = "θ";
    d.figures[static_cast<std::size_t>(Figure::phil)].symbol = "φl";
    d.figures[static_cast<std::size_t>(Figure::phie)].symbol = "φe";
    d.conditions = figures.conditions;
    d.governing = "Nu ≥ N";
    d.utilisation = figures.utilisation;
    d.thickness = s.t;
}

Run run(const InputTexts& texts, std::optional<std::int32_t> checked)
{
    Run r;
    const int concrete = concreteList().indexOf(textOf(texts, "concrete"));
    const int steel = steelList().indexOf(textOf(texts, "steel"));
    if (concrete < 0) {
        r.design = invalid("concrete", concreteList().notInListMessage(textOf(texts, "concrete")));
        return r;
    }
    if (steel < 0) {
        r.design = invalid("steel", steelList().notInListMessage(textOf(texts, "steel")));
        return r;
    }
    std::string why, key;
    const std::string le = effectiveLengthText(texts, why, key);
    if (!why.empty()) {
        r.design = invalid(key, why);
        return r;
    }
    TextFields fields(texts, le);
    ColumnDesign design;
    try {
        if (checked) {
            const auto outcome = design.check(fields, concrete, steel, *checked);
            if (!outcome) {
                r.design = invalid(fields.key, fields.why);
                return r;
            }
            r.record = design.resultsState();
            if (*outcome == CheckOutcome::BeyondRadius) {
                r.design.outcome = CodeOutcome::BeyondRange;
                r.design.message = "t = " + std::to_string(*checked) + " mm 不小于外半径 d/2（rc = " +
                                   formatFixed(r.record.rc, 1) + " mm）";
                return r;
            }
            r.design.outcome = *outcome == CheckOutcome::Enough ? CodeOutcome::Enough : CodeOutcome::NotEnough;
            describe(r.design, r.record);
            return r;
        }
        const CalculationOutcome outcome = design.calculate(fields, concrete, steel);
        if (outcome == CalculationOutcome::StoppedOnText) {
            r.design = invalid(fields.key, fields.why);
            return r;
        }
        r.record = design.resultsState();
        r.design.outcome = outcome == CalculationOutcome::Found ? CodeOutcome::Found : CodeOutcome::Insufficient;
        if (outcome == CalculationOutcome::Found)
            describe(r.design, r.record);
        else
            r.design.message = text::kInsufficientSection;
    } catch (const std::exception& e) {
        r.design = CodeDesign{};
        r.design.outcome = CodeOutcome::Error;
        r.design.message = errorReportText(e.what());
    }
    return r;
}

// The 1990 rules' N–M envelope at the record's thickness: for each eccentricity the
// record's trial at t with that e0 (φl does not depend on it), N = Nu and M = N e0.
report::PlotFigure envelopeOf1990(const DesignState& record)
{
    constexpr int kSteps = 50;
    const double maxRatio = std::max(5.0, 1.25 * record.e0 / record.rc);
    report::PlotFigure f;
    f.title = "N–M 承载力包络线";
    f.xTitle = "M (kN·m)";
    f.yTitle = "N (kN)";
    for (int i = 0; i <= kSteps; ++i) {
        DesignState trial = record;
        store(trial.e0, ((Ext(maxRatio) * Ext(i)) / Ext(kSteps)) * Ext(record.rc));
        evaluateTrial(trial, record.t);
        double M = 0;
        store(M, (Ext(trial.Nu) * Ext(trial.e0)) * Ext(0.001L));
        f.curve.push_back({M, trial.Nu, ""});
    }
    double M = 0;
    store(M, (Ext(record.Nu) * Ext(record.e0)) * Ext(0.001L));
    const std::optional<long double> u = utilisationOf(record);
    const report::PlotPoint onRay{M, record.Nu,
                                  "Nu = " + report::oneDecimal(record.Nu) + " kN，N/Nu = " + (u ? report::fourDecimals(*u) : "—")};
    f.highlighted = {{std::fabs(record.M), record.N,
                      "设计点 M = " + report::oneDecimal(std::fabs(record.M)) + " kN·m，N = " + report::oneDecimal(record.N) + " kN"},
                     onRay};
    f.ray = onRay;
    f.caption = "t = " + std::to_string(record.t) + " mm 时构件的 N–M 承载力包络线（CECS 28:90）。";
    return f;
}

}  // namespace

std::span<const InputSpec> Cecs2890RuleSet::inputs() const { return kInputs; }

CodeDesign Cecs2890RuleSet::design(const InputTexts& texts, std::optional<std::int32_t> checkedThickness) const
{
    Run r = run(texts, checkedThickness);
    const bool searched = r.design.outcome == CodeOutcome::Found || r.design.outcome == CodeOutcome::Insufficient;
    if (searched)
        r.design.record = std::make_shared<const SearchRecord>(r.record);
    return std::move(r.design);
}

report::Report Cecs2890RuleSet::report(const CodeDesign& design, const report::ReportHeader& header) const
{
    return report::buildReport(recordOf<SearchRecord>(design).state, header);
}

std::string Cecs2890RuleSet::envelopeSvg(const CodeDesign& design) const
{
    const DesignState& record = recordOf<SearchRecord>(design).state;
    if (record.Nu < record.N)
        throw Failure(FailureKind::NoDesignToReport);
    return report::chartSvgDocument(report::layoutPlot(envelopeOf1990(record)));
}

const RuleSet& cecs2890RuleSet()
{
    static const Cecs2890RuleSet rules;
    return rules;
}

}  // namespace valdrin::codes
