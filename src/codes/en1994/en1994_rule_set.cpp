// The EN 1994-1-1 rule set behind the seam: its inputs, the search or the check of one
// wall, its English report and the N–M polygon as SVG.

#include <cmath>

#include "codes/en1994/report/en1994_report.h"
#include "codes/en1994/report/report_figures.h"
#include "codes/en1994/report/report_sections.h"
#include "design_run.h"
#include "figures.h"
#include "report/chart_style.h"
#include "report/plot_layout.h"
#include "report/svg_chart.h"

namespace valdrin::codes {

namespace {

using namespace en1994;

// The record of a design: the run (the search, or the wall checked), and the texts its
// report's command repeats.
struct RunRecord final : DesignRecord {
    RunRecord(DesignRun run, InputTexts texts) : run(std::move(run)), texts(std::move(texts)) {}
    DesignRun run;
    InputTexts texts;
};

// The figures, conditions and governing criterion of the run's trial, and its record.
void describe(CodeDesign& out, DesignRun run, const InputTexts& texts)
{
    auto record = std::make_shared<const RunRecord>(std::move(run), texts);
    out.record = record;
    const rules::Trial* trial = record->run.shown();
    if (!trial)
        return;
    out.figures = figuresOf(*trial);
    out.conditions = trial->conditions;
    out.unchecked = uncheckedLimits();
    const rules::CriterionRatio governing = *record->run.governing();
    out.governing = criterionName(governing.criterion);
    if (std::isfinite(governing.ratio))
        out.utilisation = governing.ratio;
}

CodeDesign invalid(const InputRefusal& refusal)
{
    CodeDesign out;
    out.outcome = CodeOutcome::Invalid;
    out.invalidInput = refusal.key;
    out.message = refusal.message;
    return out;
}

// The wall t in mm as given, whole or not (a catalogue's 6.3 mm): the trial at t itself.
CodeDesign checkWall(const rules::Inputs& in, double t, const InputTexts& texts)
{
    CodeDesign out;
    out.thickness = t;
    std::optional<rules::Trial> trial = !(t >= 1) ? std::nullopt : rules::evaluateTrial(in, t);
    if (!trial) {
        out.outcome = CodeOutcome::BeyondRange;
        out.message = noTrialReason(in, t);
        return out;
    }
    out.outcome = trial->passes ? CodeOutcome::Enough : CodeOutcome::NotEnough;
    describe(out, DesignRun {in, {}, std::move(trial)}, texts);
    return out;
}

CodeDesign searchWall(DesignRun run, const InputTexts& texts)
{
    CodeDesign out;
    if (run.search.found) {
        out.outcome = CodeOutcome::Found;
        out.thickness = static_cast<std::int32_t>(run.search.found->section.t);
    } else {
        out.outcome = CodeOutcome::Insufficient;
    }
    const bool beyondStrengths = run.search.outcome == rules::SearchOutcome::BeyondStrengths;
    describe(out, std::move(run), texts);
    if (out.outcome == CodeOutcome::Insufficient) {
        // Why, in a line: where the search ended and what the nearest wall fails.
        out.message = beyondStrengths ? "no wall within the steel's tabulated thicknesses passes"
                                      : "no whole-mm wall below the outer radius passes";
        const auto& record = recordOf<RunRecord>(out);
        if (const rules::Trial* nearest = record.run.shown())
            out.message += "; the nearest, t = " + std::to_string(static_cast<int>(nearest->section.t)) +
                           " mm, fails " + out.governing;
        out.message += ": a larger diameter or stronger materials";
    }
    return out;
}

class En1994RuleSet final : public RuleSet {
public:
    std::string_view id() const override { return "en1994-1-1"; }
    std::string_view title() const override { return "EN 1994-1-1"; }
    std::string_view language() const override { return "en"; }
    std::string_view summary() const override { return "EN 1994-1-1 6.7.3, in English"; }
    std::span<const InputSpec> inputs() const override { return inputList(); }

    // A wall is checked as the number of mm given, whole or not; the search still steps
    // whole millimetres (nextWall is the default's).
    std::optional<double> checkedWall(std::string_view text, const InputTexts&) const override
    {
        return checkedWallMillimetres(text);
    }
    std::string_view checkedWallForm() const override { return kCheckedWallForm; }

    CodeDesign design(const InputTexts& texts, std::optional<double> checkedThickness) const override
    {
        try {
            if (checkedThickness) {
                auto read = readInputs(texts);
                if (const auto* refused = std::get_if<InputRefusal>(&read))
                    return invalid(*refused);
                return checkWall(std::get<rules::Inputs>(read), *checkedThickness, texts);
            }
            auto run = runDesign(texts);
            if (const auto* refused = std::get_if<InputRefusal>(&run))
                return invalid(*refused);
            return searchWall(std::get<DesignRun>(std::move(run)), texts);
        } catch (const Failure& failure) {
            CodeDesign out;
            out.outcome = CodeOutcome::Error;
            out.message = failure.what();
            return out;
        }
    }

    report::Report report(const CodeDesign& design, const report::ReportHeader& header) const override
    {
        const RunRecord& record = recordOf<RunRecord>(design);
        return buildReport(record.run, record.texts, header);
    }

    std::string envelopeSvg(const CodeDesign& design) const override
    {
        report::ChartDrawing drawing = report::layoutPlot(*envelopeFigure(design));
        drawing.fontFamilies = report::kLatinCssFontFamilies;
        return report::chartSvgDocument(drawing);
    }

    std::optional<report::PlotFigure> envelopeFigure(const CodeDesign& design) const override
    {
        const rules::Trial* trial = recordOf<RunRecord>(design).run.shown();
        if (!trial)
            throw Failure(FailureKind::NoDesignToReport);
        return polygonFigure(*trial, polygonCaption(*trial));
    }
};

}  // namespace

const RuleSet& en1994RuleSet()
{
    static const En1994RuleSet rules;
    return rules;
}

}  // namespace valdrin::codes
