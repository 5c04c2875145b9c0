#pragma once
// A run as a person reads it: the thickness, the warning or the error report on the
// first line, then the fourteen result lines (or the reason "更多..." shows none).

#include "codes/cecs28_90/window_run.h"
#include "output_buffer.h"

namespace valdrin::cli {

// The first line alone, without its line break:
//   钢管厚度:44mm | 截面不够:请加大截面尺寸或提高材料强度!
//   数据错误:该编辑域应为实数值! (DEdit, position 2) | Valdrin:Floating point overflow.
void writeOutcomeLine(OutputBuffer& out, const RunReport& report);

void writeTextReport(OutputBuffer& out, const RunReport& report);

}  // namespace valdrin::cli
