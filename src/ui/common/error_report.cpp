#include "error_report.h"

#include <QWidget>

#include "codes/cecs28_90/rules/texts.h"
#include "failure/failure.h"
#include "interface_language.h"
#include "message_box.h"

namespace valdrin::ui {

void reportFailure(const std::string& message)
{
    if (QWidget* grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
    showMessage({QString::fromUtf8(text::kApplicationTitle),
                 QString::fromStdString(errorReportText(message)), MessageIcon::Stop});
}

std::string windowText(const Failure& failure)
{
    if (failure.kind() == FailureKind::NoDesignToReport)
        return translated("没有完成的计算：请先输入并按“计  算”!").toStdString();
    return failure.what();
}

}  // namespace valdrin::ui
