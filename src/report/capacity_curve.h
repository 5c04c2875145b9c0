#pragma once
// The capacity curve of a report: Nu against the wall thickness t over the trials of a
// code's search, and for a thickness found somewhat beyond it.
//
// A span of more than kPlottedSamples thicknesses is thinned: kPlottedSamples evenly
// spaced thicknesses (both ends included) are plotted, together with the ones that must
// show: both sides of every drop of fa to the next thickness group, the thickness
// found and the one below it, and the largest capacity of an insufficient section.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace valdrin::report {

struct CurvePoint {
    std::int32_t t;  // mm
    double Nu;       // kN
};

// fa drops to the next thickness group between lastOfGroup and lastOfGroup + 1.
struct GroupChange {
    std::int32_t lastOfGroup;
    double faBefore, faAfter;  // N/mm2
};

struct CapacityCurve {
    std::vector<CurvePoint> points;  // the plotted trials, t increasing, every Nu finite
    std::int32_t firstT = 0;         // the thicknesses the points span; both 0: no trial
    std::int32_t lastT = 0;
    bool thinned = false;  // not every thickness of the span is plotted
    double N = 0.0;        // the axial force, kN: the line the capacity must reach
    std::optional<CurvePoint> found;    // the thickness found
    std::optional<CurvePoint> maximum;  // insufficient section: the largest capacity
    bool maximumOfPlottedOnly = false;  // too many trials to scan: the largest plotted one
    std::int32_t scannedTrials = 0;     // then: how many trials a scan takes at most
    std::vector<GroupChange> groupChanges;
    std::string strengthSymbol = "fa";  // the grouped steel strength's symbol in labels
    std::int32_t unplotted = 0;  // trials of the span whose Nu is not finite
    std::string stopNote;        // why the curve ends before its planned end, or empty
};

// Beyond this many plotted thicknesses a span is thinned.
inline constexpr int kPlottedSamples = 200;
// The thicknesses plotted for the span first..last: all of them when there are at most
// `samples`, otherwise `samples` evenly spaced ones with both ends, together with the
// kept ones inside the span. Increasing, without repeats.
std::vector<std::int32_t> plottedThicknesses(std::int32_t first, std::int32_t last, int samples,
                                             const std::vector<std::int32_t>& kept);

}  // namespace valdrin::report
