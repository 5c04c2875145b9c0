#pragma once
// The 1990 rules (CECS 28:90) behind the rule-set seam: the design core's own calculation
// (ColumnDesign) on the texts, as the window makes it, with its figures, conditions,
// report and N–M envelope.

#include "codes/cecs28_90/rules/calculation.h"
#include "codes/cecs28_90/window_run.h"
#include "codes/rule_set.h"

namespace valdrin::codes {

class Cecs2890RuleSet final : public RuleSet {
public:
    std::string_view id() const override { return "cecs28-90"; }
    std::string_view title() const override { return "CECS 28:90"; }
    std::string_view language() const override { return "zh-CN"; }
    std::string_view summary() const override
    {
        return "CECS 28:90, the default: every option and output described above, unchanged";
    }
    std::span<const InputSpec> inputs() const override;
    CodeDesign design(const InputTexts& texts, std::optional<double> checkedThickness = {}) const override;
    report::Report report(const CodeDesign& design, const report::ReportHeader& header) const override;
    std::string envelopeSvg(const CodeDesign& design) const override;
    std::optional<report::PlotFigure> envelopeFigure(const CodeDesign& design) const override;

    // The design with every evaluated trial shown to observer as the search makes it
    // (valdrin-cli --trials).
    CodeDesign design(const InputTexts& texts, std::optional<std::int32_t> checkedThickness,
                      TrialObserver* observer) const;
    // A design not made because the thickness to check is not one (a usage refusal).
    static CodeDesign refusedDesign(std::string message);
    // The run behind a design of this code, as the window made it: what the program's own
    // output forms print.
    static const RunReport& runOf(const CodeDesign& design);
};

// The rule set itself, for the front ends' own forms of the default code.
const Cecs2890RuleSet& cecs2890Rules();

}  // namespace valdrin::codes
