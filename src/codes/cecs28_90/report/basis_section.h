#pragma once
// The design basis of the report (计算依据): the rules applied, where the material
// strengths come from, and the program's own conventions as numbered notes (说明) that
// the other sections refer to.

#include "report/report.h"

namespace valdrin::report {

Section basisSection();

}  // namespace valdrin::report
