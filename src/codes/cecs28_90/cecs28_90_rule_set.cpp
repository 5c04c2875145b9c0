#include "cecs28_90_rule_set.h"

#include <climits>
#include <cmath>
#include <exception>
#include <vector>

#include "codes/cecs28_90/report/build_report.h"
#include "codes/cecs28_90/rules/column_design.h"
#include "codes/cecs28_90/rules/result_lines.h"
#include "codes/cecs28_90/rules/selection_lists.h"
#include "codes/cecs28_90/rules/texts.h"
#include "codes/cecs28_90/rules/trial_conditions.h"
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
    return shortestText(le);
}

CodeDesign invalid(std::string key, std::string message)
{
    CodeDesign d;
    d.outcome = CodeOutcome::Invalid;
    d.invalidInput = std::move(key);
    d.message = std::move(message);
    return d;
}

// The fourteen figures of the results dialog as the seam names them, without values.
const std::vector<NamedFigure>& namedFigures()
{
    static const std::vector<NamedFigure> figures = [] {
        static const char* const kKeys[kFigureCount] = {"Nu", "N0", "theta", "Ac", "Aa", "phil", "phie",
                                                        "e0", "rc", "fa", "fc", "d_t", "rho", "Wa"};
        std::vector<NamedFigure> all;
        for (std::size_t i = 0; i < kFigureCount; ++i) {
            const FigureInfo& info = figureInfo(static_cast<Figure>(i));
            all.push_back({kKeys[i], std::string(info.greek) + kKeys[i], 0, info.decimals, info.unit});
        }
        all[static_cast<std::size_t>(Figure::theta)].symbol = "θ";
        all[static_cast<std::size_t>(Figure::phil)].symbol = "φl";
        all[static_cast<std::size_t>(Figure::phie)].symbol = "φe";
        return all;
    }();
    return figures;
}

// The figures, conditions and utilisation of the run's trial; the conditions are the
// run's own, worked out once.
void describe(CodeDesign& d, const RunReport& run)
{
    const DesignState& s = run.state;
    const long double values[kFigureCount] = {s.Nu,  s.N0, s.theta, s.Ac, s.Aa, s.phil, s.phie, s.e0, s.rc, s.fa, s.fc,
                                              diameterToThickness(s), steelRatioPercent(s), steelWeightTonnes(s)};
    d.figures = namedFigures();
    for (std::size_t i = 0; i < kFigureCount; ++i)
        d.figures[i].value = values[i];
    if (run.conditions)
        d.conditions = *run.conditions;
    else if (s.rc > 0.0)
        d.conditions = trialConditions(s);
    d.governing = "Nu ≥ N";
    // Nu ≤ 0 is no capacity but a member outside the formulas' range, which the
    // conditions say; it gives no utilisation.
    if (s.Nu > 0.0)
        d.utilisation = utilisationOf(s);
    d.thickness = s.t;
}

// The input key of a field the window names.
std::string keyOfField(std::string_view field)
{
    constexpr std::pair<std::string_view, std::string_view> kFields[] = {
        {"DEdit", "d"}, {"LeEdit", "le"}, {"NEdit", "n"}, {"MEdit", "m"}, {"fcEdit", "fc"}, {"faEdit", "fa"}};
    for (const auto& [name, key] : kFields)
        if (name == field)
            return std::string(key);
    return std::string(field);
}

// The seam's view of a run: its outcome, and for a trial its figures, conditions and
// utilisation; a refusal names the input in the code's own words.
CodeDesign designOf(const RunReport& run, const WindowTexts& texts)
{
    CodeDesign d;
    switch (run.outcome) {
    case RunOutcome::Refused:
        if (concreteList().indexOf(texts.concrete) < 0)
            return invalid("concrete", concreteList().notInListMessage(texts.concrete));
        if (steelList().indexOf(texts.steel) < 0)
            return invalid("steel", steelList().notInListMessage(texts.steel));
        return invalid("t", run.message);
    case RunOutcome::Invalid: {
        const std::string field = run.field ? run.field : "";
        if (run.position == 0)
            return invalid(keyOfField(field), field + "：" + run.message);
        return invalid(keyOfField(field), field + "：" + text::kNotARealNumber + "（第 " +
                                              std::to_string(run.position) + " 个字符）");
    }
    case RunOutcome::Error:
        d.outcome = CodeOutcome::Error;
        d.message = run.error;
        return d;
    case RunOutcome::BeyondRadius:
        d.outcome = CodeOutcome::BeyondRange;
        d.message = "t = " + std::to_string(run.checkedT) + " mm 不小于外半径 d/2（rc = " +
                    formatFixed(run.state.rc, 1) + " mm）";
        return d;
    case RunOutcome::Enough:
    case RunOutcome::NotEnough:
        d.outcome = run.outcome == RunOutcome::Enough ? CodeOutcome::Enough : CodeOutcome::NotEnough;
        describe(d, run);
        return d;
    case RunOutcome::Found:
        d.outcome = CodeOutcome::Found;
        describe(d, run);
        return d;
    case RunOutcome::Insufficient:
        d.outcome = CodeOutcome::Insufficient;
        d.message = text::kInsufficientSection;
        return d;
    }
    return d;
}

// A design of one given thickness (--check-t), not of a search.
bool isCheck(const CodeDesign& design)
{
    return design.outcome == CodeOutcome::Enough || design.outcome == CodeOutcome::NotEnough;
}

// The record of every design of this code: the run as the window made it.
struct RunRecord final : DesignRecord {
    explicit RunRecord(RunReport run) : run(std::move(run)) {}
    RunReport run;
};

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

CodeDesign Cecs2890RuleSet::design(const InputTexts& texts, std::optional<double> checkedThickness) const
{
    // Its walls are whole mm: a wall of another size (a catalogue's 6.3 mm) is outside
    // its rules, never rounded to one of them.
    if (checkedThickness && !(*checkedThickness >= 1 && *checkedThickness <= INT32_MAX &&
                              std::floor(*checkedThickness) == *checkedThickness)) {
        CodeDesign d;
        d.outcome = CodeOutcome::BeyondRange;
        d.thickness = *checkedThickness;
        d.message = "t = " + shortestText(*checkedThickness) + " mm 不是整毫米：本规程按整毫米壁厚计算";
        return d;
    }
    return design(texts, checkedThickness ? std::optional(static_cast<std::int32_t>(*checkedThickness)) : std::nullopt, nullptr);
}

CodeDesign Cecs2890RuleSet::design(const InputTexts& texts, std::optional<std::int32_t> checkedThickness,
                                   TrialObserver* observer) const
{
    WindowTexts window{textOf(texts, "d"),        {},
                       textOf(texts, "n"),        textOf(texts, "m"),
                       textOf(texts, "concrete"), textOf(texts, "fc"),
                       textOf(texts, "steel"),    textOf(texts, "fa")};
    // The boxes first, as the window reads them before any field.
    if (unlistedNames(window).empty()) {
        std::string why, key;
        window.Le = effectiveLengthText(texts, why, key);
        if (!why.empty())
            return invalid(key, why);
    }
    RunReport run;
    runColumn(window, checkedThickness, run, observer);
    CodeDesign d = designOf(run, window);
    if (d.outcome != CodeOutcome::Invalid)
        d.unchecked = cecs2890UncheckedLimits();
    d.record = std::make_shared<const RunRecord>(std::move(run));
    return d;
}

CodeDesign Cecs2890RuleSet::refusedDesign(std::string message)
{
    CodeDesign d = invalid("t", message);
    d.record = std::make_shared<const RunRecord>(refusedRun(std::move(message)));
    return d;
}

const RunReport& Cecs2890RuleSet::runOf(const CodeDesign& design) { return recordOf<RunRecord>(design).run; }

report::Report Cecs2890RuleSet::report(const CodeDesign& design, const report::ReportHeader& header) const
{
    if (design.outcome == CodeOutcome::Invalid)
        throw noDesignToReport(design);
    if (isCheck(design))
        return report::buildCheckReport(runOf(design).state, header);
    return report::buildReport(runOf(design).state, header);
}

std::string Cecs2890RuleSet::envelopeSvg(const CodeDesign& design) const
{
    return report::chartSvgDocument(report::layoutPlot(*envelopeFigure(design)));
}

std::optional<report::PlotFigure> Cecs2890RuleSet::envelopeFigure(const CodeDesign& design) const
{
    if (design.outcome == CodeOutcome::Invalid || design.outcome == CodeOutcome::Error)
        throw noDesignToReport(design);
    const DesignState& record = runOf(design).state;
    // A search draws the envelope at the thickness found, a check at the wall checked.
    if (isCheck(design) ? !(record.Nu > 0.0) : record.Nu < record.N)
        throw Failure(FailureKind::NoDesignToReport);
    return envelopeOf1990(record);
}

const Cecs2890RuleSet& cecs2890Rules()
{
    static const Cecs2890RuleSet rules;
    return rules;
}

const RuleSet& cecs2890RuleSet() { return cecs2890Rules(); }

}  // namespace valdrin::codes
