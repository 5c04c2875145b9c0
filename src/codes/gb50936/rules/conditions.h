#pragma once
// The conditions of use of a GB 50936-2014 trial: the program's own checks of the
// factors and the capacity, and the detailing limits of a cited clause.

#include "column_input.h"
#include "kernel/condition.h"
#include "trial.h"

namespace valdrin::gb50936 {

// For an evaluated trial of the input: 0 < φl ≤ 1, 0 < φe ≤ 1 and 0 < Nu ≤ N0 (the
// program's own checks), D ≥ 180 mm and t ≥ 3 mm (GB 50017-2017 15.3.2), in that order.
Conditions conditionsOf(const ColumnInput& input, const TrialRecord& trial);

}  // namespace valdrin::gb50936
