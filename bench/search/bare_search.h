#pragma once
// The thickness search written bare in long double, without any failure checks: the
// baseline the checked search is measured against.

#include "codes/cecs28_90/rules/design_state.h"

namespace valdrin::bench {

// Same formulas, order and stores as the real search; returns the number of trials.
long bareSearch(DesignState& s);

}  // namespace valdrin::bench
