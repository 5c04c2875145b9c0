#include "report_files.h"

#include <QFileInfo>

#include "atomic_file.h"
#include "report/chart_layout.h"
#include "report/html_report.h"
#include "report/svg_chart.h"
#include "report_pdf.h"

namespace valdrin::report_render {

std::optional<ReportFormat> reportFormatOf(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("pdf"))
        return ReportFormat::Pdf;
    if (suffix == QLatin1String("html") || suffix == QLatin1String("htm"))
        return ReportFormat::Html;
    if (suffix == QLatin1String("svg"))
        return ReportFormat::CurveSvg;
    return std::nullopt;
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
    writeFileAtomically(path, reportBytes(report, format));
}

}  // namespace valdrin::report_render
