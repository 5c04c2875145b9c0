#include "report_files.h"

#include <QFile>

#include "report/atomic_write.h"
#include "report/chart_layout.h"
#include "report/html_report.h"
#include "report/svg_chart.h"
#include "report_pdf.h"

namespace valdrin::report_render {

std::optional<ReportFormat> reportFormatOf(const QString& path)
{
    return report::reportFormatOf(QFile::encodeName(path).toStdString());
}

QByteArray reportBytes(const report::Report& report, ReportFormat format)
{
    switch (format) {
    case ReportFormat::Pdf: return reportPdf(report);
    case ReportFormat::Html: return QByteArray::fromStdString(report::reportHtml(report));
    case ReportFormat::CurveSvg: return QByteArray::fromStdString(report::chartSvgDocument(report::layoutChart(report.curve)));
    }
    return {};
}

void writeReport(const report::Report& report, ReportFormat format, const QString& path)
{
    const QByteArray bytes = reportBytes(report, format);
    report::writeFileAtomically(QFile::encodeName(path).toStdString(), std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), true);
}

}  // namespace valdrin::report_render
