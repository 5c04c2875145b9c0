#include "report_format.h"

#include <algorithm>

#include "chart_layout.h"
#include "html_report.h"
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

std::optional<std::string> textDocument(const Report& report, ReportFormat format)
{
    switch (format) {
    case ReportFormat::Pdf: return std::nullopt;
    case ReportFormat::Html: return reportHtml(report);
    case ReportFormat::CurveSvg: return chartSvgDocument(layoutChart(report.curve));
    }
    return std::nullopt;
}

}  // namespace valdrin::report
