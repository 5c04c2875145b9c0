#include "report_format.h"

#include <algorithm>

#include "chart_layout.h"
#include "html_report.h"
#include "plot_layout.h"
#include "svg_chart.h"

namespace valdrin::report {

namespace {

bool endsWith(std::string_view path, std::string_view suffix)
{
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return path.size() > suffix.size() &&
           std::ranges::equal(path.substr(path.size() - suffix.size()), suffix, {}, lower);
}

}  // namespace

std::optional<ReportFormat> reportFormatOf(std::string_view path)
{
    if (endsWith(path, ".pdf"))
        return ReportFormat::Pdf;
    if (endsWith(path, ".html") || endsWith(path, ".htm"))
        return ReportFormat::Html;
    if (endsWith(path, ".svg"))
        return ReportFormat::CurveSvg;
    return std::nullopt;
}

namespace {

// The capacity chart alone: the code's plot when it draws one, else the curve.
std::string capacityChartSvg(const Report& report)
{
    if (!report.capacityPlot)
        return chartSvgDocument(layoutChart(report.curve));
    ChartDrawing drawing = layoutPlot(*report.capacityPlot);
    drawing.fontFamilies = report.furniture.fontFamilies;
    return chartSvgDocument(drawing);
}

}  // namespace

std::optional<std::string> textDocument(const Report& report, ReportFormat format)
{
    switch (format) {
    case ReportFormat::Pdf: return std::nullopt;
    case ReportFormat::Html: return reportHtml(report);
    case ReportFormat::CurveSvg: return capacityChartSvg(report);
    }
    return std::nullopt;
}

}  // namespace valdrin::report
