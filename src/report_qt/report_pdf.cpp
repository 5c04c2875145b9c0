#include "report_pdf.h"

#include <QBuffer>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

#include "failure/failure.h"
#include "report_painter.h"

namespace valdrin::report_qt {

QPageLayout reportPageLayout()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 15, 20, 12), QPageLayout::Millimeter);
}

RepairedPdf reportPdf(const report::Report& report)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    DrawnText drawn;
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(kReportResolution);
        writer.setPageLayout(reportPageLayout());
        writer.setTitle(QString::fromStdString(report.title + (report.memberMark.empty() ? "" : " " + report.memberMark)));
        writer.setCreator(QString::fromStdString(report.program));
        QPainter painter;
        if (!painter.begin(&writer))
            throw Failure(FailureKind::InternalError, "the PDF writer did not start");
        paintReport(report, painter, writer, drawn);
        painter.end();
    }
    return repairEmbeddedFonts(buffer.data(), drawn.text, drawn.faces);
}

}  // namespace valdrin::report_qt
