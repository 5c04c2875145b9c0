#pragma once
// The report as one self-contained HTML page: UTF-8, the capacity curve as inline SVG,
// a style sheet for screen and A4 print, no external resources. Written as well-formed
// XML (every element closed, no named entities), so XML readers parse it as well.

#include <string>

#include "report.h"

namespace valdrin::report {

std::string reportHtml(const Report& report);

}  // namespace valdrin::report
