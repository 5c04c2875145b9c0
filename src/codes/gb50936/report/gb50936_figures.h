#pragma once
// The two charts of a GB 50936-2014 report: the capacity curve Nu(t) over the trials of
// the search, and the member's N–M capacity envelope at the thickness found.

#include <vector>

#include "codes/gb50936/rules/search.h"
#include "report/capacity_curve.h"
#include "report/plot_figure.h"
#include "report/report.h"

namespace valdrin::report {

// The curve through every trial of the search (trials, in order of t) and, for a
// thickness found, on to 2T (at least 10 mm) while the trials can be evaluated; every
// thickness is plotted (the steel table ends at 100 mm, below the thinning limit).
CapacityCurve gb50936CapacityCurve(const gb50936::ColumnInput& input, const gb50936::SearchResult& search,
                                   const std::vector<gb50936::TrialRecord>& trials);

// The envelope at wall thickness t (mm, an evaluated trial of the input), wide enough
// to show the design eccentricity, with its labels and caption.
PlotFigure gb50936Envelope(const gb50936::ColumnInput& input, double t);

}  // namespace valdrin::report
