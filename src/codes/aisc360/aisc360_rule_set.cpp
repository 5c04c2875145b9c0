// The ANSI/AISC 360-22 rule set behind the seam: its inputs, the search over nominal
// walls in steps of 1/16 in (or the check of one wall), the figures every front end
// prints, its English report and its N–M interaction diagram.
//
// A design's thickness is the nominal wall in mm (5/16 in: 7.9375 mm) with the wall's
// own name ("5/16 in"); the figures carry the nominal and design walls in the run's
// length unit.

#include <cmath>
#include <variant>

#include "codes/aisc360/design_run.h"
#include "codes/aisc360/inputs.h"
#include "codes/aisc360/report.h"
#include "codes/rule_set.h"
#include "failure/failure.h"
#include "kernel/extended.h"
#include "report/plot_layout.h"
#include "report/chart_style.h"
#include "report/svg_chart.h"

namespace valdrin::codes {

namespace {

namespace rules = valdrin::aisc360;

CodeDesign refusedDesign(const rules::Refused& refused)
{
    CodeDesign out;
    out.outcome = CodeOutcome::Invalid;
    out.invalidInput = refused.key;
    out.message = refused.message;
    return out;
}

// The trial of a nominal wall given in mm: the sixteenth it is, when it is one.
std::optional<rules::Trial> trialOfWall(const rules::Inputs& in, double mm)
{
    const long double inches = (Ext(mm) / Ext(25.4L)).value();
    const long double sixteenths = inches * 16;
    const long double nearest = std::round(sixteenths);
    if (nearest >= 1 && std::fabs(sixteenths - nearest) < 1e-9L)
        return rules::evaluateTrial(in, static_cast<int>(nearest));
    return rules::evaluateWall(in, static_cast<double>(inches));
}

class Aisc360RuleSet final : public RuleSet {
public:
    std::string_view id() const override { return "aisc360-22"; }
    std::string_view title() const override { return "ANSI/AISC 360-22"; }
    std::string_view language() const override { return "en"; }
    std::string_view summary() const override
    {
        return "ANSI/AISC 360-22 Chapter I, filled round HSS and pipe, US units (in, ft, kips, ksi) or SI, in English";
    }
    std::span<const InputSpec> inputs() const override { return rules::inputSpecs(); }
    bool drawsCapacityChart() const override { return false; }

    std::optional<double> checkedWall(std::string_view text, const InputTexts& texts) const override
    {
        const rules::Units units = rules::unitsOf(texts);
        const std::optional<double> inches = rules::nominalWallOf(text, units);
        if (!inches)
            return std::nullopt;
        double mm = 0;
        store(mm, Ext(*inches) * Ext(25.4L));
        return mm;
    }
    std::string_view checkedWallForm() const override
    {
        return "a nominal wall above 0, in inches (0.3125 or 5/16) or with --units si in mm";
    }

    // The next sixteenth of an inch above the wall.
    double nextWall(double mm, const InputTexts&) const override
    {
        const long double sixteenths = (Ext(mm) / Ext(25.4L) * Ext(16)).value();
        const long double next = std::floor(sixteenths + 1e-9L) + 1;
        double wall = 0;
        store(wall, Ext(next) / Ext(16) * Ext(25.4L));
        return wall;
    }

    // D is in inches in US units, in mm in SI.
    double millimetresPerDiameterUnit(const InputTexts& texts) const override
    {
        return rules::unitsOf(texts) == rules::Units::Us ? 25.4 : 1.0;
    }

    // Beside the other codes the shared inputs are in mm, m, kN, kN·m and MPa.
    InputTexts alongsideOthers() const override { return {{"units", "si"}}; }

    CodeDesign design(const InputTexts& texts, std::optional<double> checkedThickness) const override
    {
        try {
            auto read = rules::readInputs(texts);
            if (const auto* refused = std::get_if<rules::Refused>(&read))
                return refusedDesign(*refused);
            const rules::Inputs in = std::get<rules::Inputs>(read);
            CodeDesign out;
            if (checkedThickness) {
                std::optional<rules::Trial> trial;
                if (*checkedThickness > 0 && *checkedThickness * 2 < in.D * (in.units == rules::Units::Us ? 25.4 : 1.0))
                    trial = trialOfWall(in, *checkedThickness);
                out.thickness = *checkedThickness;
                if (!trial) {
                    out.outcome = CodeOutcome::BeyondRange;
                    out.message = "the nominal wall leaves no room inside the tube (it is D/2 or more)";
                    return out;
                }
                out.outcome = trial->passes ? CodeOutcome::Enough : CodeOutcome::NotEnough;
                out.thickness = rules::wallMillimetres(*trial, in.units);
                out.wallName = rules::wallName(*trial, in.units);
                rules::describe(out, rules::Run {in, {}, std::move(trial)}, texts);
                return out;
            }
            rules::SearchResult search = rules::searchThickness(in);
            if (search.found) {
                out.outcome = CodeOutcome::Found;
                out.thickness = rules::wallMillimetres(*search.found, in.units);
                out.wallName = rules::wallName(*search.found, in.units);
            } else {
                out.outcome = CodeOutcome::Insufficient;
                out.message = "no nominal wall below D/2 passes";
            }
            rules::describe(out, rules::Run {in, std::move(search), std::nullopt}, texts);
            return out;
        } catch (const Failure& failure) {
            CodeDesign out;
            out.outcome = CodeOutcome::Error;
            out.message = failure.what();
            return out;
        }
    }

    report::Report report(const CodeDesign& design, const report::ReportHeader& header) const override
    {
        const rules::RunRecord& record = recordOf<rules::RunRecord>(design);
        if (!record.run.shown())
            throw Failure(FailureKind::NoDesignToReport);
        return rules::buildReport(record.run, record.texts, header);
    }

    std::optional<report::PlotFigure> envelopeFigure(const CodeDesign& design) const override
    {
        const rules::RunRecord& record = recordOf<rules::RunRecord>(design);
        if (!record.run.shown())
            throw Failure(FailureKind::NoDesignToReport);
        return rules::interactionFigure(record.run);
    }

    std::string envelopeSvg(const CodeDesign& design) const override
    {
        report::ChartDrawing drawing = report::layoutPlot(*envelopeFigure(design));
        drawing.fontFamilies = report::kLatinCssFontFamilies;
        return report::chartSvgDocument(drawing);
    }
};

}  // namespace

const RuleSet& aisc360RuleSet()
{
    static const Aisc360RuleSet rules;
    return rules;
}

}  // namespace valdrin::codes
