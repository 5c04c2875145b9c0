#pragma once
// What the windows do only when asked, with the libraries only that needs: the report's
// files (the PDF writer and its fonts), printing and its preview (Qt Print Support), and
// the About dialog with its problem-report mail (Qt Network). valdrin loads them from a
// module the first time one is asked for, so that its start-up loads none of them;
// programs that link them in (the tests) hand them over with linkWindowExtras.

#include <QString>

#include "report/report.h"
#include "report_qt/pdf_font_repair.h"

class QWidget;

namespace valdrin::ui {

class WindowExtras {
public:
    // Writes the report to path as PDF or HTML by its suffix (PDF for any other name);
    // throws Failure(FileNotWritten) when it cannot.
    virtual report_qt::PdfWarning writeReport(const report::Report& report, const QString& path) const = 0;
    // The print preview and the print dialog, modal over owner (report_printing.h).
    virtual void previewReport(const report::Report& report, QWidget* owner) const = 0;
    virtual void printReport(const report::Report& report, QWidget* owner) const = 0;
    // "关  于": the About dialog, shown modally over owner (about_dialog.h).
    virtual void showAboutDialog(QWidget* owner) const = 0;

protected:
    ~WindowExtras() = default;
};

// The extras: the ones linked in, or else the module's, loaded on the first call. A
// module that cannot be loaded is a Failure (the general error report says why), and
// every later call tries again.
const WindowExtras& windowExtras();

// Uses extras instead of the module from now on.
void linkWindowExtras(const WindowExtras& extras);

// The module's entry point: returns its extras, which live as long as the process.
using WindowExtrasEntry = const WindowExtras* (*)();
inline constexpr const char* kWindowExtrasEntryName = "valdrin_window_extras";

}  // namespace valdrin::ui
