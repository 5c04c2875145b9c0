#pragma once
// The report on paper: the print preview ("打印预览", maximised, its tool bar reached with
// Tab) and the print dialog ("打印计算书"), both on A4 at the printer's high resolution.
// Qt Print Support lives here only, so that windows load it when they first print.

#include "report/report.h"

class QWidget;

namespace valdrin::ui {

// Shows the preview modally, owned by owner, and returns when it is closed.
void previewReport(const report::Report& report, QWidget* owner);

// Asks for the printer with the print dialog and prints the report when accepted.
void printReport(const report::Report& report, QWidget* owner);

}  // namespace valdrin::ui
