#pragma once
// The column the tests of the GB 50936 rules start from, and a way to vary it.

#include "codes/gb50936/rules/column_input.h"

namespace gb50936_columns {

using valdrin::gb50936::ColumnInput;

// The window's initial inputs (d 500, L 4.5 m, N 5000 kN, M 1000 kN·m, C30, Q235) as a
// no-sway column bent in single curvature by equal end moments (β = 1, so k = 1): the
// hand check of the issue that asked for these rules.
inline const ColumnInput kHandCheck{500, 4.5, 1, 5000, 1000, 1000, false, valdrin::gb50936::ConcreteGrade::C30,
                                    valdrin::gb50936::SteelGrade::Q235};

// The input with one change applied.
inline ColumnInput with(ColumnInput in, auto change)
{
    change(in);
    return in;
}

}  // namespace gb50936_columns
