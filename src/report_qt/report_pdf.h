#pragma once
// The report as a PDF document: A4 portrait, vector text and graphics, the fonts
// embedded as subsets with a text mapping that copies and searches as written.

#include <QPageLayout>

#include "pdf_font_repair.h"
#include "report/report.h"

namespace valdrin::report_qt {

// The page every report is laid out on, in the PDF and on paper alike: A4 portrait with
// its margins, at the resolution its text is measured at, so that the print preview
// shows the PDF's pages.
QPageLayout reportPageLayout();
inline constexpr int kReportResolution = 1200;

// The PDF's bytes, with a warning when its text mapping could not be repaired. Needs a
// QGuiApplication (offscreen is enough).
RepairedPdf reportPdf(const report::Report& report);

}  // namespace valdrin::report_qt
