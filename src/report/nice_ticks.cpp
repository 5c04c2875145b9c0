#include "nice_ticks.h"

#include <algorithm>
#include <cmath>

namespace valdrin::report {

namespace {

// The round number nearest above `raw`: 1, 2 or 5 times a power of ten.
double roundStep(double raw, int& decimals)
{
    const double power = std::floor(std::log10(raw));
    const double unit = std::pow(10.0, power);
    const double fraction = raw / unit;
    const double nice = fraction <= 1.0 ? 1.0 : fraction <= 2.0 ? 2.0 : fraction <= 5.0 ? 5.0 : 10.0;
    decimals = std::max(0, -static_cast<int>(power) - (nice == 10.0 ? 1 : 0));
    return nice * unit;
}

}  // namespace

Ticks niceTicks(double lo, double hi, int target, bool wholeNumbers)
{
    if (!(hi > lo)) {
        const double pad = lo == 0.0 ? 1.0 : std::fabs(lo) * 0.1;
        lo -= pad;
        hi += pad;
    }
    Ticks ticks;
    ticks.step = roundStep((hi - lo) / std::max(1, target - 1), ticks.decimals);
    if (wholeNumbers && ticks.step < 1.0) {
        ticks.step = 1.0;
        ticks.decimals = 0;
    }
    ticks.first = std::floor(lo / ticks.step) * ticks.step + 0.0;
    ticks.count = static_cast<int>(std::ceil(hi / ticks.step - std::floor(lo / ticks.step) - 1e-9)) + 1;
    ticks.count = std::max(ticks.count, 2);
    return ticks;
}

}  // namespace valdrin::report
