#pragma once
// How the report prints its figures. Every number goes through the program's printing
// rule with stated decimals, its minus sign written as "−" (U+2212):
//   one decimal   - lengths, forces, moments, areas and strengths;
//   four decimals - ratios and factors (Le/d, e0/rc, φl, φe, θ, N/Nu) and Le in metres.
// A figure the results dialog shows reads exactly as its line there.
//
// An operand put into a formula is printed with as many more decimals as it takes for
// the printed operation to give the printed result to its last digit, so that every
// substituted line can be checked by hand.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "kernel/fixed_point.h"

namespace valdrin::report {

// A number printed by the printing rule with "−" for the minus sign.
std::string reportNumber(long double v, int decimals);
inline std::string oneDecimal(long double v) { return reportNumber(v, 1); }
inline std::string fourDecimals(long double v) { return reportNumber(v, 4); }

// "44 mm"
inline std::string mm(std::int32_t t) { return std::to_string(t) + " mm"; }

// A number as an operand of a formula: in parentheses when it is negative.
std::string operand(const std::string& number);

// A value put into a formula and the fewest decimals it is printed with.
struct Operand {
    long double value;
    int decimals;
};

// Evaluates a formula from its operands' printed values, in the order given.
using Formula = std::function<long double(const std::vector<long double>&)>;

// The substituted text: pattern with "{0}", "{1}" … replaced by the operands, each
// printed with its decimals plus the smallest common extra (0 to 8) for which the formula
// evaluated on the printed values, printed with resultDecimals, reads result. Negative
// operands are parenthesised.
std::string substituted(const std::string& pattern, const std::vector<Operand>& operands, const Formula& formula,
                        const std::string& result, int resultDecimals);

}  // namespace valdrin::report
