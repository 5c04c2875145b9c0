#pragma once
// One condition of use that a rule set attaches to its formulas, evaluated for a
// design: the quantity, its value, the limit it is held against, whether it holds, and
// where the limit is written. Every rule set reports its conditions in this form, so the
// report, the command line and the window show them alike.

#include <string>
#include <vector>

namespace valdrin {

struct Condition {
    std::string quantity;   // the symbol checked, e.g. "d/t", "φe", "λ̄"
    long double value = 0;  // its value for the design
    int decimals = 4;       // how many decimals the value is printed with
    std::string limit;      // the limit as text, e.g. "≤ 90 × 235/fy = 66.2", "0 < φe ≤ 1"
    bool holds = false;     // the value keeps within the limit
    std::string reference;  // where the limit is written, e.g. "EN 1994-1-1 6.7.1(9), Table 6.3"

    friend bool operator==(const Condition&, const Condition&) = default;
};

using Conditions = std::vector<Condition>;

// Every condition holds.
inline bool allHold(const Conditions& conditions)
{
    for (const Condition& c : conditions)
        if (!c.holds)
            return false;
    return true;
}

}  // namespace valdrin
