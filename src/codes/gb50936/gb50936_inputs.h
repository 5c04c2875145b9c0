#pragma once
// The inputs of the GB 50936-2014 rule set as the front ends name them, and their texts
// read into a column: numbers by the program's number-text rule, the grades by their
// names, the sway switch as 0 or 1.

#include <optional>
#include <span>
#include <string>

#include "codes/gb50936/report/gb50936_report.h"
#include "codes/rule_set.h"

namespace valdrin::codes {

std::span<const InputSpec> gb50936Inputs();

struct Gb50936Reading {
    std::optional<report::Gb50936Case> column;  // the column, when every text is accepted
    std::string invalidInput;                   // else the key of the first input refused
    std::string message;                        // and why, in Chinese
};

// Reads the texts (a key not given takes its default) in the order of the inputs, then
// refuses what the rules give no meaning to (refusalOf).
Gb50936Reading readGb50936Column(const InputTexts& texts);

}  // namespace valdrin::codes
