#include "linked_extras.h"

#include "report_qt/report_files.h"
#include "ui/about/about_dialog.h"
#include "ui/report_menu/report_printing.h"

namespace valdrin::ui {

namespace {

class Extras final : public WindowExtras {
public:
    report_qt::PdfWarning writeReport(const report::Report& report, const QString& path) const override
    {
        // A name without a known suffix is saved as PDF under the name given.
        const auto format = report_qt::reportFormatOf(path).value_or(report_qt::ReportFormat::Pdf);
        return report_qt::writeReport(report, format, path);
    }
    void previewReport(const report::Report& report, QWidget* owner) const override { ui::previewReport(report, owner); }
    void printReport(const report::Report& report, QWidget* owner) const override { ui::printReport(report, owner); }
    void showAboutDialog(QWidget* owner) const override { ui::showAboutDialog(owner); }
};

}  // namespace

const WindowExtras& linkedWindowExtras()
{
    static const Extras extras;
    return extras;
}

}  // namespace valdrin::ui
