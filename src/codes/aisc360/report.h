#pragma once
// The English calculation report of a design under AISC 360-22 and its N–M
// interaction diagram (H1-1a and H1-1b at the wall shown, with the design point).

#include "codes/aisc360/design_run.h"
#include "report/plot_figure.h"
#include "report/report.h"
#include "report/report_header.h"

namespace valdrin::aisc360 {

report::Report buildReport(const Run& run, const codes::InputTexts& texts, const report::ReportHeader& header);

report::PlotFigure interactionFigure(const Run& run);

}  // namespace valdrin::aisc360
