#include "gb50936_figures.h"

#include <algorithm>
#include <cmath>

#include "codes/gb50936/rules/envelope.h"
#include "gb50936_steps.h"
#include "report/figure_text.h"

namespace valdrin::report {

namespace {

using namespace gb50936;

constexpr std::int32_t kMinimumSpan = 10;
// The envelope reaches at least this e0/rc, and a quarter beyond the design's.
constexpr double kEnvelopeRatio = 5.0;

// A wall of the search, whole mm by its steps, as the curve counts it.
std::int32_t searchedWall(const TrialRecord& r) { return static_cast<std::int32_t>(r.t); }

std::vector<GroupChange> groupChanges(SteelGrade steel, std::int32_t last)
{
    std::vector<GroupChange> changes;
    const auto groups = steelGroups(steel);
    for (std::size_t i = 0; i + 1 < groups.size(); ++i)
        if (groups[i].upTo < last)
            changes.push_back({groups[i].upTo, groups[i].f, groups[i + 1].f});
    return changes;
}

}  // namespace

CapacityCurve gb50936CapacityCurve(const ColumnInput& input, const SearchResult& search,
                                   const std::vector<TrialRecord>& trials)
{
    CapacityCurve c;
    c.N = input.N;
    c.strengthSymbol = "f";
    for (const TrialRecord& r : trials)
        c.points.push_back({searchedWall(r), r.Nu});
    if (search.found) {
        const std::int32_t found = searchedWall(*search.found);
        c.found = CurvePoint{found, search.found->Nu};
        const std::int32_t end = std::max(2 * found, kMinimumSpan);
        const MemberValues member = memberValues(input);
        for (std::int32_t t = found + 1; t <= end; ++t) {
            const TrialRecord r = evaluateTrial(input, member, static_cast<double>(t));
            if (r.status != TrialStatus::Evaluated) {
                c.stopNote = r.status == TrialStatus::NoSteelStrength
                                 ? "曲线止于 t = " + std::to_string(t - 1) + " mm：更厚的壁超出 GB 50017-2017 表4.4.1 的厚度范围。"
                                 : "曲线止于 t = " + std::to_string(t - 1) + " mm：再厚则核心混凝土半径 rc ≤ 0。";
                break;
            }
            c.points.push_back({t, r.Nu});
        }
    } else if (search.strongestShort) {
        c.maximum = CurvePoint{searchedWall(*search.strongestShort), search.strongestShort->Nu};
    }
    if (!c.points.empty()) {
        c.firstT = c.points.front().t;
        c.lastT = c.points.back().t;
    }
    c.groupChanges = groupChanges(input.steel, c.lastT);
    return c;
}

PlotFigure gb50936Envelope(const ColumnInput& input, double t)
{
    const TrialRecord design = evaluateTrial(input, t);
    const double maxRatio = std::max(kEnvelopeRatio, 1.25 * design.eccentricityRatio);
    const NmEnvelope envelope = nmEnvelope(input, t, maxRatio);
    PlotFigure f;
    f.title = "N–M 承载力包络线";
    f.caption = "图 2　t = " + wallMm(t) + " 时构件的 N–M 承载力包络线（第6.1.2–6.1.6条；M1/M2 与其余输入不变，"
                "每个偏心距 e0 对应 N = Nu(e0)、M = N × e0）。虚线为过设计点的射线，它与包络线的交点即设计偏心距下的 Nu，"
                "沿射线的利用率 N/Nu = " + fourDecimals(envelope.utilisation) + "。";
    f.xTitle = "M (kN·m)";
    f.yTitle = "N (kN)";
    for (const EnvelopePoint& p : envelope.points)
        f.curve.push_back({p.M, p.N, ""});
    const double M2 = std::fabs(input.M2);
    const PlotPoint onRay{envelope.onDesignRay.M, envelope.onDesignRay.N,
                          "Nu = " + oneDecimal(envelope.onDesignRay.N) + " kN，N/Nu = " + fourDecimals(envelope.utilisation)};
    f.highlighted = {{M2, input.N, "设计点 M2 = " + oneDecimal(M2) + " kN·m，N = " + oneDecimal(input.N) + " kN"}, onRay};
    f.ray = onRay;
    return f;
}

}  // namespace valdrin::report
