#pragma once
// How the EN 1994-1-1 report writes a calculation step: the figure's symbol, the
// formula, the formula with the numbers put in (printed with the digits that make the
// printed operation give the printed result by hand), the result with its unit, and
// the clause with any branch taken.

#include <string>
#include <string_view>
#include <vector>

#include "codes/en1994/figures.h"
#include "kernel/number_text.h"
#include "report/figure_text.h"
#include "report/report.h"

namespace valdrin::codes::en1994 {

// A figure of the trial printed with its decimals and unit: "1753.8 kN".
std::string printed(const rules::Trial& trial, std::string_view key);
// The same without the unit.
std::string printedNumber(const rules::Trial& trial, std::string_view key);

// A figure of the trial as an operand of a formula.
report::Operand operand(const rules::Trial& trial, std::string_view key);

// The same as the inputs print it, with "−" for the minus sign.
std::string inputNumber(double value);

// The step computing the figure `key`.
report::CalculationStep step(const rules::Trial& trial, std::string_view key, std::string meaning, std::string formula,
                             const std::string& pattern, const std::vector<report::Operand>& operands,
                             const report::Formula& evaluate, std::string remark);

// A step whose figure is taken, not computed: a table value, an input, a root.
report::CalculationStep givenStep(const rules::Trial& trial, std::string_view key, std::string meaning, std::string formula,
                                  std::string remark);

// A step whose formula is bounded (≥ or ≤ a limit). When the bound binds, the printed
// operation no longer gives the result: the operation and the unbounded value it gives
// go into the remark, and the result is the bound.
report::CalculationStep boundedStep(const rules::Trial& trial, std::string_view key, std::string meaning,
                                    std::string formula, const std::string& pattern,
                                    const std::vector<report::Operand>& operands, const report::Formula& evaluate,
                                    bool binds, long double unbounded, std::string remark);

// Joins the parts of a remark that are not empty with "; ".
std::string remarks(std::initializer_list<std::string_view> parts);

}  // namespace valdrin::codes::en1994
