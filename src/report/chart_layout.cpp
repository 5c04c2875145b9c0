#include "chart_layout.h"

#include <algorithm>
#include <cmath>

#include "chart_axes.h"
#include "kernel/fixed_point.h"

namespace valdrin::report {

namespace {

struct ValueRange {
    double lo, hi;
    bool showsN;
};

// The capacities, zero, and N unless it lies so far off that the curve would shrink to
// a sliver (it is then named in a corner).
ValueRange valueRange(const CapacityCurve& c)
{
    double lo = 0.0, hi = 0.0;
    for (const CurvePoint& p : c.points) {
        lo = std::min(lo, p.Nu);
        hi = std::max(hi, p.Nu);
    }
    const double span = std::max(hi - lo, 1e-300);
    const bool showsN = std::isfinite(c.N) && c.N >= lo - 3.0 * span && c.N <= hi + 3.0 * span;
    if (showsN) {
        lo = std::min(lo, c.N);
        hi = std::max(hi, c.N);
    }
    return {lo, hi + (hi - lo) * 0.05, showsN};
}

std::string kN(double v) { return formatFixed(v, 1) + " kN"; }

void addText(ChartDrawing& d, double x, double y, std::string text, TextAnchor anchor, TextKind kind, double size)
{
    d.texts.push_back({x, y, std::move(text), anchor, kind, size});
}

// The fa groups: a dashed line between the last thickness of a group and the next,
// and each group's fa above the plot where it has room.
void drawSteelGroups(ChartDrawing& d, const CapacityCurve& c, const ChartScale& s)
{
    std::vector<double> zoneEdges{s.left};
    for (const GroupChange& g : c.groupChanges) {
        const double x = s.x(g.lastOfGroup + 0.5);
        d.lines.push_back({x, s.top, x, s.bottom, LineKind::GroupBound});
        zoneEdges.push_back(x);
    }
    zoneEdges.push_back(s.x(c.lastT));
    std::vector<std::string> labels;
    for (std::size_t i = 0; i + 1 < zoneEdges.size() && !c.groupChanges.empty(); ++i) {
        const double fa = i == 0 ? c.groupChanges.front().faBefore : c.groupChanges[i - 1].faAfter;
        labels.push_back(c.strengthSymbol + " = " + formatFixed(fa, 1) + " N/mm²");
    }
    labelZones(d, s, zoneEdges, labels);
}

// N, labelled at the left end (the capacities of the thin trials lie below it); named
// in a corner instead when it lies far off the curve.
void drawAxialForce(ChartDrawing& d, const CapacityCurve& c, const ChartScale& s, bool showsN)
{
    if (showsN) {
        const double y = s.y(c.N);
        d.lines.push_back({s.left, y, s.right, y, LineKind::AxialForce});
        const bool below = c.found && c.found->t <= c.points.front().t;  // the curve starts above N
        addText(d, s.left + 4.0, below ? y + kChartNoteSize + 3.0 : y - 3.0, "N = " + kN(c.N), TextAnchor::Start,
                TextKind::Annotation, kChartNoteSize);
    } else if (std::isfinite(c.N)) {
        addText(d, s.right - 4.0, s.top + kChartNoteSize + 3.0, "N = " + kN(c.N) + "（超出图示范围）", TextAnchor::End,
                TextKind::Annotation, kChartNoteSize);
    }
}

// The trials joined by a line, with a dot for each.
void drawTrials(ChartDrawing& d, const CapacityCurve& c, const ChartScale& s)
{
    d.dotRadius = c.points.size() <= 100 ? 1.6 : 1.1;
    for (const CurvePoint& p : c.points) {
        d.curve.push_back({s.x(p.t), s.y(p.Nu)});
        d.marks.push_back({s.x(p.t), s.y(p.Nu), MarkKind::Trial, p.t});
    }
}

// The point that answers the question: the thickness found, labelled below it (the
// curve is below N before it and rises after it), or the largest capacity, above it.
void ringAnswer(ChartDrawing& d, const CapacityCurve& c, const ChartScale& s)
{
    if (c.found)
        ringPoint(d, s, c.found->t, c.found->Nu, MarkKind::Found, c.found->t,
                  "t = " + std::to_string(c.found->t) + " mm，Nu = " + kN(c.found->Nu), false);
    if (c.maximum)
        ringPoint(d, s, c.maximum->t, c.maximum->Nu, MarkKind::Maximum, c.maximum->t,
                  "最大 Nu = " + kN(c.maximum->Nu) + "（t = " + std::to_string(c.maximum->t) + " mm）", true);
}

}  // namespace

double estimatedTextWidth(const std::string& utf8, double size)
{
    double em = 0.0;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        em += length >= 3 ? 1.0 : 0.62;  // three-byte UTF-8: CJK, full-width forms, most symbols
        i += length;
    }
    return em * size;
}

ChartDrawing layoutChart(const CapacityCurve& c, double width, double height)
{
    ChartDrawing d;
    d.width = width;
    d.height = height;
    const ValueRange range = valueRange(c);
    const Ticks yTicks = niceTicks(range.lo, range.hi, 6);
    const Ticks xTicks = niceTicks(0.0, c.points.empty() ? 10.0 : c.lastT, 10, true);
    const ChartScale s = drawAxes(d, xTicks, yTicks, "壁厚 t (mm)", "Nu (kN)");

    if (c.points.empty()) {
        addText(d, (s.left + s.right) / 2, (s.top + s.bottom) / 2, "没有可绘出的试算", TextAnchor::Middle, TextKind::Message,
                kChartTitleSize);
        return d;
    }
    drawSteelGroups(d, c, s);
    drawAxialForce(d, c, s, range.showsN);
    drawTrials(d, c, s);
    ringAnswer(d, c, s);
    return d;
}

}  // namespace valdrin::report
