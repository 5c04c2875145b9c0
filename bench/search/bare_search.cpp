#include "bare_search.h"

#include <cmath>

#include "codes/cecs28_90/rules/strengths.h"

namespace valdrin::bench {

long bareSearch(DesignState& s)
{
    using L = long double;
    const L pi = 3.14159265358979323846264338327950288L;
    const double custom = s.fa;
    long trials = 0;
    s.Le = static_cast<double>(1000.0L * s.Le);
    s.phil = static_cast<double>(1.0L - (sqrtl((static_cast<L>(s.Le) / s.d) - 4.0L) * 0.115L));
    s.e0 = static_cast<double>((1000.0L * s.M) / s.N);
    for (;;) {
        s.t = s.t + 1;
        s.rc = static_cast<double>((0.5L * s.d) - s.t);
        if (!(s.rc > 0.0))
            return trials;
        s.fa = steelTableStrength(s.steelKind, s.t).value_or(custom);
        const L ratio = static_cast<L>(s.e0) / s.rc;
        if (ratio <= 1.55L)
            s.phie = static_cast<double>(1.0L / (((1.85L * s.e0) / s.rc) + 1.0L));
        else
            s.phie = static_cast<double>((0.4L * s.rc) / s.e0);
        s.Aa = static_cast<double>(((static_cast<L>(s.d) - s.t) * pi) * s.t);
        s.Ac = static_cast<double>((pi * s.rc) * s.rc);
        s.theta = static_cast<double>((static_cast<L>(s.fa) * s.Aa) / (static_cast<L>(s.fc) * s.Ac));
        s.N0 = static_cast<double>(((sqrtl(s.theta) + 1.0L) + s.theta) * ((0.001L * s.fc) * s.Ac));
        s.Nu = static_cast<double>((static_cast<L>(s.phil) * s.phie) * s.N0);
        ++trials;
        if (s.Nu >= s.N)
            return trials;
    }
}

}  // namespace valdrin::bench
