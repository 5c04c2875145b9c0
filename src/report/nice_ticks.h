#pragma once
// Round tick values for a chart axis: steps of 1, 2 or 5 times a power of ten.

namespace valdrin::report {

struct Ticks {
    double first = 0.0;  // the first tick, at or below the range
    double step = 1.0;
    int count = 2;       // first + (count - 1) * step is at or above the range
    int decimals = 0;    // decimals that print every tick exactly

    double at(int i) const { return first + i * step + 0.0; }  // + 0.0: never -0
    double last() const { return at(count - 1); }
};

// About `target` ticks covering lo..hi (an empty or reversed range is widened). With
// wholeNumbers the step is at least 1.
Ticks niceTicks(double lo, double hi, int target, bool wholeNumbers = false);

}  // namespace valdrin::report
