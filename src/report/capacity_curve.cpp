#include "capacity_curve.h"

#include <algorithm>

namespace valdrin::report {

std::vector<std::int32_t> plottedThicknesses(std::int32_t first, std::int32_t last, int samples,
                                             const std::vector<std::int32_t>& kept)
{
    std::vector<std::int32_t> ts;
    if (last < first)
        return ts;
    const std::int64_t span = static_cast<std::int64_t>(last) - first;
    if (span + 1 <= samples) {
        for (std::int64_t t = first; t <= last; ++t)
            ts.push_back(static_cast<std::int32_t>(t));
        return ts;
    }
    const std::int64_t steps = samples - 1;
    for (std::int64_t i = 0; i <= steps; ++i)
        ts.push_back(static_cast<std::int32_t>(first + (i * span + steps / 2) / steps));
    for (std::int32_t t : kept)
        if (t >= first && t <= last)
            ts.push_back(t);
    std::sort(ts.begin(), ts.end());
    ts.erase(std::unique(ts.begin(), ts.end()), ts.end());
    return ts;
}

}  // namespace valdrin::report
