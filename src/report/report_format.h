#pragma once
// The files a report is written as, and the one a file name asks for.

#include <optional>
#include <string>
#include <string_view>

#include "report.h"

namespace valdrin::report {

enum class ReportFormat {
    Pdf,       // the report, A4
    Html,      // the report, one self-contained page
    CurveSvg,  // the capacity chart alone (the curve, or the code's own plot)
};

// By the name's suffix: .pdf, .html or .htm, .svg (any letter case).
std::optional<ReportFormat> reportFormatOf(std::string_view path);

// The file's text in a format made without Qt (Html, CurveSvg); nothing for Pdf, which
// takes Qt's PDF writer.
std::optional<std::string> textDocument(const Report& report, ReportFormat format);

}  // namespace valdrin::report
