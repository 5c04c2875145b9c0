#include "member_forces.h"

#include "failure/failure.h"
#include "kernel/extended.h"

namespace valdrin::cli {

namespace {

// √(M2² + M3²); a moment about one axis alone is its magnitude, exactly.
Ext resultant(const StationForces& s)
{
    const Ext m2 = s.m2 < 0 ? -Ext(s.m2) : Ext(s.m2);
    const Ext m3 = s.m3 < 0 ? -Ext(s.m3) : Ext(s.m3);
    if (s.m3 == 0)
        return m2;
    if (s.m2 == 0)
        return m3;
    return sqrt(Ext(s.m2) * Ext(s.m2) + Ext(s.m3) * Ext(s.m3));
}

// The two end stations: the smallest and the largest position, or the first and last.
std::pair<std::size_t, std::size_t> endStations(std::span<const StationForces> stations)
{
    std::size_t first = 0, last = stations.size() - 1;
    // A single missing position sets all the others aside and falls back to row order, since a
    // partly positioned set cannot be ordered.
    for (std::size_t i = 0; i < stations.size(); ++i)
        if (!stations[i].station)
            return {first, last};
    for (std::size_t i = 1; i < stations.size(); ++i) {
        if (*stations[i].station < *stations[first].station)
            first = i;
        if (*stations[i].station > *stations[last].station)
            last = i;
    }
    return {first, last};
}

// The other end's moment signed against the larger end's (see combinationForces).
Ext otherEndMoment(const StationForces& larger, const StationForces& other)
{
    const Ext big = resultant(larger);
    if (big == Ext(0))
        return Ext(0);
    const Ext dot = Ext(larger.m2) * Ext(other.m2) + Ext(larger.m3) * Ext(other.m3);
    if (dot > Ext(0))
        return resultant(other);
    // Ends (30, 40) and (-10, 0) give a dot product of -300 and a larger resultant of 50, so the
    // result is -6; with (10, 0) the branch above returns 10 rather than the component 6.
    return dot / big;
}

}  // namespace

CombinationForces combinationForces(std::span<const StationForces> stations)
{
    if (stations.empty())
        throw Failure(FailureKind::InternalError, "a combination without stations");
    CombinationForces c;
    Ext n = stations[0].n, m = resultant(stations[0]);
    std::size_t mStation = 0;
    for (std::size_t i = 1; i < stations.size(); ++i) {
        if (Ext(stations[i].n) > n) {
            n = stations[i].n;
            c.nStation = i;
        }
        if (const Ext r = resultant(stations[i]); r > m) {
            m = r;
            mStation = i;
        }
    }
    c.n = toDouble(n);
    c.m = toDouble(m);
    if (stations.size() < 2)
        return c;
    const auto [first, last] = endStations(stations);
    const Ext atFirst = resultant(stations[first]), atLast = resultant(stations[last]);
    // Resultants 10, 40, 20 along the member give M1 = M = 40; a peak that an end equals goes on
    // to the signed form below.
    if (m > atFirst && m > atLast && mStation != first && mStation != last) {
        c.m1 = c.m;
        return c;
    }
    c.m1 = atLast > atFirst ? toDouble(otherEndMoment(stations[last], stations[first]))
                            : toDouble(otherEndMoment(stations[first], stations[last]));
    return c;
}

}  // namespace valdrin::cli
