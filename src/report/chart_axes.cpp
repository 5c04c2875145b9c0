#include "chart_axes.h"

#include <algorithm>

#include "chart_layout.h"
#include "kernel/fixed_point.h"

namespace valdrin::report {

namespace {

constexpr double kTop = 30.0;     // room for the y title and the zone labels above
constexpr double kRight = 14.0;   // at least
constexpr double kBottom = 36.0;  // tick labels and the x title

std::string tickText(double v, const Ticks& ticks) { return formatFixed(v, ticks.decimals); }

void text(ChartDrawing& d, double x, double y, std::string s, TextAnchor a, TextKind k, double size)
{
    d.texts.push_back({x, y, std::move(s), a, k, size});
}

}  // namespace

ChartScale drawAxes(ChartDrawing& d, const Ticks& xTicks, const Ticks& yTicks, const std::string& xTitle,
                    const std::string& yTitle)
{
    double labelWidth = 0.0;
    for (int i = 0; i < yTicks.count; ++i)
        labelWidth = std::max(labelWidth, estimatedTextWidth(tickText(yTicks.at(i), yTicks), kChartTickSize));
    // The last x label is centred on the right edge of the plot: leave it room.
    const double right =
        std::max(kRight, estimatedTextWidth(tickText(xTicks.last(), xTicks), kChartTickSize) / 2 + 2.0);
    const ChartScale s {xTicks.first,      xTicks.last(),   yTicks.first, yTicks.last(),
                        labelWidth + 12.0, d.width - right, kTop,         d.height - kBottom};

    for (int i = 0; i < yTicks.count; ++i) {
        const double y = s.y(yTicks.at(i));
        d.lines.push_back({s.left, y, s.right, y, LineKind::Grid});
        d.lines.push_back({s.left - 4.0, y, s.left, y, LineKind::Tick});
        text(d, s.left - 6.0, y + kChartTickSize * 0.35, tickText(yTicks.at(i), yTicks), TextAnchor::End,
             TextKind::TickLabel, kChartTickSize);
    }
    for (int i = 0; i < xTicks.count; ++i) {
        const double x = s.x(xTicks.at(i));
        d.lines.push_back({x, s.top, x, s.bottom, LineKind::Grid});
        d.lines.push_back({x, s.bottom, x, s.bottom + 4.0, LineKind::Tick});
        text(d, x, s.bottom + 6.0 + kChartTickSize, tickText(xTicks.at(i), xTicks), TextAnchor::Middle,
             TextKind::TickLabel, kChartTickSize);
    }
    d.lines.push_back({s.left, s.top, s.right, s.top, LineKind::Frame});
    d.lines.push_back({s.right, s.top, s.right, s.bottom, LineKind::Frame});
    d.lines.push_back({s.right, s.bottom, s.left, s.bottom, LineKind::Frame});
    d.lines.push_back({s.left, s.bottom, s.left, s.top, LineKind::Frame});
    text(d, (s.left + s.right) / 2, d.height - 6.0, xTitle, TextAnchor::Middle, TextKind::AxisTitle, kChartTitleSize);
    text(d, s.left - 6.0, s.top - 15.0, yTitle, TextAnchor::Start, TextKind::AxisTitle, kChartTitleSize);
    return s;
}

void labelZones(ChartDrawing& d, const ChartScale& s, const std::vector<double>& edges,
                const std::vector<std::string>& labels)
{
    for (std::size_t i = 0; i + 1 < edges.size() && i < labels.size(); ++i) {
        const double room = edges[i + 1] - edges[i];
        if (room >= estimatedTextWidth(labels[i], kChartNoteSize) + 4.0)
            text(d, (edges[i] + edges[i + 1]) / 2, s.top - 3.0, labels[i], TextAnchor::Middle, TextKind::Annotation,
                 kChartNoteSize);
    }
}

void ringPoint(ChartDrawing& d, const ChartScale& s, double px, double py, MarkKind kind, int t,
               const std::string& label, bool above)
{
    const double x = s.x(px), y = s.y(py);
    d.marks.push_back({x, y, kind, t});
    const double w = estimatedTextWidth(label, kChartNoteSize);
    double ly = above ? y - 9.0 : y + 15.0;
    if (ly - kChartNoteSize < s.top + 2.0)
        ly = y + 15.0;
    if (ly > s.bottom - 3.0)
        ly = y - 9.0;
    if (above) {
        const double lx = std::clamp(x, s.left + 4.0 + w / 2, s.right - 4.0 - w / 2);
        text(d, lx, ly, label, TextAnchor::Middle, TextKind::Annotation, kChartNoteSize);
    } else {
        const bool right = x + 8.0 + w <= s.right - 2.0;
        text(d, right ? x + 8.0 : x - 8.0, ly, label, right ? TextAnchor::Start : TextAnchor::End, TextKind::Annotation,
             kChartNoteSize);
    }
}

}  // namespace valdrin::report
