#include "report_printing.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QToolBar>
#include <QToolButton>

#include "report_qt/report_painter.h"
#include "report_qt/report_pdf.h"
#include "ui/common/interface_language.h"

namespace valdrin::ui {

namespace {

// The print preview's tool bar (pages, zoom, page set-up, print) is reached with Tab
// like the rest of the dialog; Qt leaves tool-bar buttons out of the tab chain.
void reachToolBarByTab(QPrintPreviewDialog& dialog)
{
    for (QToolBar* bar : dialog.findChildren<QToolBar*>())
        for (QToolButton* button : bar->findChildren<QToolButton*>())
            button->setFocusPolicy(Qt::TabFocus);
}

// A printer set up like the PDF: its page, margins and resolution.
void setUpLikeThePdf(QPrinter& printer)
{
    printer.setResolution(report_qt::kReportResolution);
    printer.setPageLayout(report_qt::reportPageLayout());
}

}  // namespace

void previewReport(const report::Report& report, QWidget* owner)
{
    QPrinter printer(QPrinter::HighResolution);
    setUpLikeThePdf(printer);
    QPrintPreviewDialog dialog(&printer, owner);
    dialog.setWindowTitle(translated("打印预览"));
    // Maximised, the pages read at a useful size and the whole tool bar shows.
    dialog.setWindowState(dialog.windowState() | Qt::WindowMaximized);
    reachToolBarByTab(dialog);
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&report](QPrinter* target) {
        QPainter painter(target);
        report_qt::paintReport(report, painter, *target);
    });
    dialog.exec();
}

void printReport(const report::Report& report, QWidget* owner)
{
    QPrinter printer(QPrinter::HighResolution);
    setUpLikeThePdf(printer);
    QPrintDialog dialog(&printer, owner);
    dialog.setWindowTitle(translated("打印计算书"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    QPainter painter(&printer);
    report_qt::paintReport(report, painter, printer);
}

}  // namespace valdrin::ui
