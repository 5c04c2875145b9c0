#pragma once
// GB 50936-2014 ch. 6 behind the rule-set seam: the inputs, the search or the check of
// one thickness through the rules library, every figure of the trial, its conditions of
// use, and the Chinese report with the N–M envelope.

#include "codes/rule_set.h"

namespace valdrin::codes {

class Gb50936RuleSet final : public RuleSet {
public:
    std::string_view id() const override { return "gb50936-2014"; }
    std::string_view title() const override { return "GB 50936-2014"; }
    std::string_view language() const override { return "zh-CN"; }
    std::string_view summary() const override
    {
        return "GB 50936-2014 ch. 6, with fc of GB 50010-2010 and f of GB 50017-2017";
    }
    std::span<const InputSpec> inputs() const override;
    // A checked wall is evaluated as the mm given, whole or not (a catalogue's 6.3 mm);
    // the search steps whole mm.
    CodeDesign design(const InputTexts& texts, std::optional<double> checkedThickness = {}) const override;
    // A positive number of mm in digits with at most one full stop: "44", "6.3", "7.10".
    std::optional<double> checkedWall(std::string_view text, const InputTexts& texts) const override;
    std::string_view checkedWallForm() const override { return "a positive number of mm (44 or 6.3)"; }
    report::Report report(const CodeDesign& design, const report::ReportHeader& header) const override;
    std::string envelopeSvg(const CodeDesign& design) const override;
    std::optional<report::PlotFigure> envelopeFigure(const CodeDesign& design) const override;
};

}  // namespace valdrin::codes
