// The EN 1994-1-1 rule set behind the seam: its inputs, the search or the check of one
// wall, its English report and the N–M polygon as SVG.

#include <cmath>

#include "codes/en1994/report/en1994_report.h"
#include "codes/en1994/report/report_figures.h"
#include "codes/en1994/report/report_sections.h"
#include "codes/rule_sets.h"
#include "design_run.h"
#include "figures.h"
#include "report/chart_style.h"
#include "report/plot_layout.h"
#include "report/svg_chart.h"

namespace valdrin::codes {

namespace {

using namespace en1994;

// The figures, conditions and governing check of a trial.
void describe(CodeDesign& out, const rules::Trial& x)
{
    out.figures = figuresOf(x);
    out.conditions = x.conditions;
    out.governing = checkName(x.governing);
    if (std::isfinite(x.utilisation))
        out.utilisation = x.utilisation;
}

CodeDesign invalid(const InputRefusal& refusal)
{
    CodeDesign out;
    out.outcome = CodeOutcome::Invalid;
    out.invalidInput = refusal.key;
    out.message = refusal.message;
    return out;
}

CodeDesign checkWall(const rules::Inputs& in, std::int32_t t)
{
    CodeDesign out;
    out.thickness = t;
    const std::optional<rules::Trial> x = t < 1 ? std::nullopt : rules::evaluateTrial(in, t);
    if (!x) {
        out.outcome = CodeOutcome::BeyondRange;
        out.message = noTrialReason(in, t);
        return out;
    }
    out.outcome = x->passes ? CodeOutcome::Enough : CodeOutcome::NotEnough;
    describe(out, *x);
    return out;
}

CodeDesign searchWall(const DesignRun& run)
{
    CodeDesign out;
    if (run.search.found) {
        out.outcome = CodeOutcome::Found;
        out.thickness = static_cast<std::int32_t>(run.search.found->section.t);
    } else {
        out.outcome = CodeOutcome::Insufficient;
    }
    if (const rules::Trial* shown = run.shown())
        describe(out, *shown);
    return out;
}

// The run behind a report or a figure: a refused input ends it with its message.
DesignRun runOrThrow(const InputTexts& texts)
{
    auto run = runDesign(texts);
    if (const auto* refused = std::get_if<InputRefusal>(&run))
        throw Failure(FailureKind::UsageError, refused->message);
    return std::get<DesignRun>(std::move(run));
}

class En1994RuleSet final : public RuleSet {
public:
    std::string_view id() const override { return "en1994-1-1"; }
    std::string_view title() const override { return "EN 1994-1-1"; }
    std::string_view language() const override { return "en"; }
    std::span<const InputSpec> inputs() const override { return inputList(); }

    CodeDesign design(const InputTexts& texts, std::optional<std::int32_t> checkedThickness) const override
    {
        try {
            if (checkedThickness) {
                auto read = readInputs(texts);
                if (const auto* refused = std::get_if<InputRefusal>(&read))
                    return invalid(*refused);
                return checkWall(std::get<rules::Inputs>(read), *checkedThickness);
            }
            auto run = runDesign(texts);
            if (const auto* refused = std::get_if<InputRefusal>(&run))
                return invalid(*refused);
            return searchWall(std::get<DesignRun>(run));
        } catch (const Failure& failure) {
            CodeDesign out;
            out.outcome = CodeOutcome::Error;
            out.message = failure.what();
            return out;
        }
    }

    report::Report report(const InputTexts& texts, const report::ReportHeader& header) const override
    {
        return buildReport(runOrThrow(texts), texts, header);
    }

    std::string envelopeSvg(const InputTexts& texts) const override
    {
        const DesignRun run = runOrThrow(texts);
        const rules::Trial* x = run.shown();
        if (!x)
            throw Failure(FailureKind::NoDesignToReport);
        report::ChartDrawing drawing = report::layoutPlot(polygonFigure(*x, polygonCaption(*x)));
        drawing.fontFamilies = report::kLatinCssFontFamilies;
        return report::chartSvgDocument(drawing);
    }
};

}  // namespace

const RuleSet& en1994RuleSet()
{
    static const En1994RuleSet rules;
    return rules;
}

}  // namespace valdrin::codes
