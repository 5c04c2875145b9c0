#pragma once
// The valdrin-cli call that designs the same column again (复核命令), so that a checker
// can reproduce a report's answer on any machine with the program.

#include <string>

#include "codes/cecs28_90/rules/design_state.h"

namespace valdrin::report {

// "valdrin-cli --d 500 --le 4.5 --n 5000 --m 1000 --concrete C30 --steel 3号钢", with
// --fc and --fa where a custom strength was used. Every value is the shortest text
// that reads back as the record's double.
std::string checkCommand(const DesignState& record);

}  // namespace valdrin::report
