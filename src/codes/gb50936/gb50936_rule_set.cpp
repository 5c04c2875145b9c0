#include "gb50936_rule_set.h"

#include <charconv>
#include <cstdint>
#include <exception>
#include <limits>
#include <system_error>

#include "codes/gb50936/report/gb50936_figures.h"
#include "codes/gb50936/rules/conditions.h"
#include "codes/gb50936/rules/search.h"
#include "failure/failure.h"
#include "gb50936_inputs.h"
#include "kernel/extended.h"
#include "kernel/fixed_point.h"
#include "report/plot_layout.h"
#include "report/svg_chart.h"

namespace valdrin::codes {

namespace {

using namespace gb50936;

// The figures of a trial as every front end prints them, in this order.
struct FigureRow {
    const char* key;
    const char* symbol;
    int decimals;
    const char* unit;
    double (*of)(const TrialRecord&);
};

const FigureRow kFigures[] = {
    {"f", "f", 1, "N/mm²", [](const TrialRecord& r) { return r.f; }},
    {"fc", "fc", 1, "N/mm²", [](const TrialRecord& r) { return r.fc; }},
    {"alpha", "α", 1, "", [](const TrialRecord& r) { return r.alpha; }},
    {"rc", "rc", 1, "mm", [](const TrialRecord& r) { return r.rc; }},
    {"As", "As", 1, "mm²", [](const TrialRecord& r) { return r.As; }},
    {"Ac", "Ac", 1, "mm²", [](const TrialRecord& r) { return r.Ac; }},
    {"theta", "θ", 4, "", [](const TrialRecord& r) { return r.theta; }},
    {"theta_limit", "[θ]", 4, "", [](const TrialRecord& r) { return r.shortColumn.thetaLimit; }},
    {"N0", "N0", 1, "kN", [](const TrialRecord& r) { return r.shortColumn.N0; }},
    {"e0", "e0", 1, "mm", [](const TrialRecord& r) { return r.e0; }},
    {"e0_rc", "e0/rc", 4, "", [](const TrialRecord& r) { return r.eccentricityRatio; }},
    {"k", "k", 4, "", [](const TrialRecord& r) { return r.k.k; }},
    {"Le", "Le", 1, "mm", [](const TrialRecord& r) { return r.Le; }},
    {"Le_D", "Le/D", 4, "", [](const TrialRecord& r) { return r.LeOverD; }},
    {"phil", "φl", 4, "", [](const TrialRecord& r) { return r.phil.phil; }},
    {"phie", "φe", 4, "", [](const TrialRecord& r) { return r.phie.phie; }},
    {"phi0", "φ0", 4, "", [](const TrialRecord& r) { return r.phi0.phil; }},
    {"phil_phie", "φl·φe", 4, "", [](const TrialRecord& r) { return r.phiProduct; }},
    // 1 when the cap of 6.1.2 bound: φ0 took the place of φl φe.
    {"phi0_cap", "φ0 起控制", 0, "", [](const TrialRecord& r) { return r.capBinds ? 1.0 : 0.0; }},
    {"Nu", "Nu", 1, "kN", [](const TrialRecord& r) { return r.Nu; }},
};

const char* const kGoverning = "N ≤ Nu";
const char* const kMinimumWall = "t ≥ 3 mm";
constexpr std::int32_t kMinimumWallMm = 3;  // GB 50017-2017 15.3.2

// The design's figures, conditions and governing check from one evaluated trial. The
// governing check is the capacity (N/Nu) unless the wall of 3 mm is what the trial
// lacks (t < 3 mm while N ≤ Nu holds) or what set the thickness (wallGoverns: the
// thinner wall carried N but was below 3 mm); its utilisation is then 3/t.
void describe(CodeDesign& d, const ColumnInput& input, const TrialRecord& trial, bool wallGoverns = false)
{
    d.thickness = trial.t;
    for (const FigureRow& row : kFigures)
        d.figures.push_back({row.key, row.symbol, row.of(trial), row.decimals, row.unit});
    d.conditions = conditionsOf(input, trial);
    const bool capacityHolds = trial.inFormulaRange && trial.Nu >= input.N;
    if (wallGoverns || (capacityHolds && trial.t < kMinimumWallMm)) {
        d.governing = kMinimumWall;
        double ratio = 0;
        store(ratio, Ext(kMinimumWallMm) / Ext(trial.t));
        d.utilisation = ratio;
        return;
    }
    d.governing = kGoverning;
    if (trial.inFormulaRange && trial.Nu > 0)
        d.utilisation = trial.utilisation;
}

// The record of a search or a check: the search with its trials (and the checked
// trial), for the report and the envelope.
struct SearchRecord final : DesignRecord {
    explicit SearchRecord(report::Gb50936Search searched) : searched(std::move(searched)) {}
    report::Gb50936Search searched;
};

// The member is beyond the range of 6.1.4 as an axially loaded column: its φ0 is the
// figure that says so, and the one condition that fails.
void describeOutOfRange(CodeDesign& d, const ColumnInput& input)
{
    const MemberValues member = memberValues(input);
    d.message = "构件超出第6.1.4条公式的适用范围（φ0 ≤ 0）：请加大钢管外直径或减小计算长度";
    d.figures.push_back({"Le0_D", "Le/D（k = 1）", member.Le0OverD, 4, ""});
    d.figures.push_back({"phi0", "φ0", member.phi0.phil, 4, ""});
    d.conditions.push_back(formulaRangeCondition(member));
    d.governing = "φ0 > 0";
}

// The check of the wall t as given, in mm: a catalogue's 6.3 mm is evaluated at 6.3.
CodeDesign checkOne(const report::Gb50936Case& column, double t)
{
    CodeDesign d;
    d.unchecked = uncheckedLimits();
    const ColumnInput& input = column.input;
    const TrialRecord trial = evaluateTrial(input, t);
    switch (trial.status) {
    case TrialStatus::NoCoreRadius:
        d.outcome = CodeOutcome::BeyondRange;
        d.message = "t = " + wallNumber(t) + " mm 不小于外半径 D/2（rc = " + formatFixed(trial.rc, 1) + " mm）";
        return d;
    case TrialStatus::NoSteelStrength:
        d.outcome = CodeOutcome::BeyondRange;
        d.message = "t = " + wallNumber(t) + " mm 超出 GB 50017-2017 表4.4.1 的厚度范围（" +
                    std::string(steelGradeName(input.steel)) + " 至 " + std::to_string(steelGroups(input.steel).back().upTo) +
                    " mm）";
        return d;
    case TrialStatus::Evaluated:
        break;
    }
    d.outcome = trialPasses(input, trial) ? CodeOutcome::Enough : CodeOutcome::NotEnough;
    describe(d, input, trial);
    d.record = std::make_shared<const SearchRecord>(report::searchGb50936(column, trial));
    return d;
}

CodeDesign search(const report::Gb50936Case& column)
{
    CodeDesign d;
    d.unchecked = uncheckedLimits();
    auto record = std::make_shared<const SearchRecord>(report::searchGb50936(column));
    d.record = record;
    const ColumnInput& input = column.input;
    const SearchResult& result = record->searched.search;
    if (result.found) {
        d.outcome = CodeOutcome::Found;
        const std::vector<TrialRecord>& trials = record->searched.trials;
        const bool wallGoverns = trials.size() > 1 && trials[trials.size() - 2].inFormulaRange &&
                                 trials[trials.size() - 2].Nu >= input.N;
        describe(d, input, *result.found, wallGoverns);
        return d;
    }
    d.outcome = CodeOutcome::Insufficient;
    if (result.outcome == gb50936::SearchOutcome::OutOfRange) {
        describeOutOfRange(d, input);
        return d;
    }
    d.message = result.outcome == gb50936::SearchOutcome::BeyondSteelTable
                    ? "GB 50017-2017 表4.4.1 厚度范围内的壁厚均不满足"
                    : "请加大截面尺寸或提高材料强度";
    if (result.strongestShort) {
        describe(d, input, *result.strongestShort);
        d.thickness = 0;
    }
    return d;
}

}  // namespace

std::span<const InputSpec> Gb50936RuleSet::inputs() const { return gb50936Inputs(); }

CodeDesign Gb50936RuleSet::design(const InputTexts& texts, std::optional<double> checkedThickness) const
{
    const Gb50936Reading reading = readGb50936Column(texts);
    if (!reading.column) {
        CodeDesign d;
        d.outcome = CodeOutcome::Invalid;
        d.invalidInput = reading.invalidInput;
        d.message = reading.message;
        return d;
    }
    try {
        return checkedThickness ? checkOne(*reading.column, *checkedThickness) : search(*reading.column);
    } catch (const std::exception& e) {
        CodeDesign d;
        d.outcome = CodeOutcome::Error;
        d.message = e.what();
        return d;
    }
}

report::Report Gb50936RuleSet::report(const CodeDesign& design, const report::ReportHeader& header) const
{
    return report::buildGb50936Report(recordOf<SearchRecord>(design).searched, header);
}

std::string Gb50936RuleSet::envelopeSvg(const CodeDesign& design) const
{
    return report::chartSvgDocument(report::layoutPlot(*envelopeFigure(design)));
}

std::optional<report::PlotFigure> Gb50936RuleSet::envelopeFigure(const CodeDesign& design) const
{
    const report::Gb50936Search& searched = recordOf<SearchRecord>(design).searched;
    const auto& at = searched.checked        ? searched.checked
                     : searched.search.found ? searched.search.found
                                             : searched.search.strongestShort;
    if (!at)
        throw Failure(FailureKind::NoDesignToReport);
    return report::gb50936Envelope(searched.column.input, at->t);
}

std::optional<double> Gb50936RuleSet::checkedWall(std::string_view text, const InputTexts& texts) const
{
    const std::size_t stop = text.find('.');
    if (stop == std::string_view::npos)
        return RuleSet::checkedWall(text, texts);  // a whole wall, read as every code reads it
    // Digits with one full stop and at least one digit: "6.3", "7.10", "6.", ".5".
    if (text.size() < 2 || text.find('.', stop + 1) != std::string_view::npos)
        return std::nullopt;
    for (char c : text)
        if (c != '.' && (c < '0' || c > '9'))
            return std::nullopt;
    // Read correctly rounded to the nearest double, as the catalogue's own walls are.
    double mm = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), mm, std::chars_format::fixed);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    // Above zero, and no thicker than the whole walls a check takes (2^31 − 1 mm).
    if (!(mm > 0) || mm > static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        return std::nullopt;
    return mm;
}

const RuleSet& gb50936RuleSet()
{
    static const Gb50936RuleSet rules;
    return rules;
}

}  // namespace valdrin::codes
