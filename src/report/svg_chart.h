#pragma once
// The capacity curve as SVG text: vector graphics with presentation attributes (no
// style sheet, so every SVG reader draws it alike), one <circle class="trial"> per
// plotted trial (with its thickness in data-t), and texts as text.

#include <string>

#include "chart_drawing.h"

namespace valdrin::report {

// A standalone SVG document (with the XML declaration).
std::string chartSvgDocument(const ChartDrawing& chart);

// The <svg> element alone, to be placed inside an HTML page; it scales to the page's
// width.
std::string chartSvgElement(const ChartDrawing& chart);

}  // namespace valdrin::report
