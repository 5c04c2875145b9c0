#pragma once
// An independent model of one GB 50936-2014 §6.1 trial for the tests, written apart
// from the rule set: plain long double arithmetic in the stated order, each stored
// figure rounded to a double, straight from the clause text:
//   θ = As f/(Ac fc); [θ] = 1/(α−1)²; N0 = 0.9 Ac fc (1+αθ) or 0.9 Ac fc (1+√θ+θ);
//   e0 = |M2|/N; k = 1 | 0.5+0.3β+0.2β² | 1−0.625 e0/rc or 0.5, at least (1+β1)/2;
//   Le = μ k L; φl = 1 | 1−0.0226(Le/D−4) | 1−0.115√(Le/D−4);
//   φe = 1/(1+1.85 e0/rc) | 1/(3.92−5.16φl+φl e0/(0.3rc)); Nu = min(φlφe, φ0) N0.
// The steel strength f and the concrete's fc and α are passed in, so the tables are
// checked by their own tests.

#include <cmath>

namespace gb50936_model {

inline double st(long double x) { return static_cast<double>(x); }

struct Column {
    double D, L, mu, N, M2, M1;
    bool sway;
    double fc, alpha, f;
};

struct Trial {
    double rc, As, Ac, theta, thetaLimit, N0;
    bool rootFormula;
    double e0, ratio, beta, k, Le, LeOverD, phil, phie, Le0, Le0OverD, phi0, product;
    bool cap;
    double Nu;
};

inline double phiOfSlenderness(double r)
{
    if (r > 30)
        return st(1.0L - 0.115L * sqrtl(static_cast<long double>(r) - 4.0L));
    if (r > 4)
        return st(1.0L - 0.0226L * (static_cast<long double>(r) - 4.0L));
    return 1.0;
}

// t in mm, whole or not (a catalogue's 6.3 mm).
inline Trial trial(const Column& c, double t)
{
    using LD = long double;
    Trial m{};
    const LD pi = 3.14159265358979323846264338327950288L;
    m.rc = st(0.5L * c.D - t);
    m.As = st(pi * (LD(c.D) - t) * t);
    m.Ac = st(pi * m.rc * m.rc);
    m.theta = st((LD(m.As) * c.f) / (LD(m.Ac) * c.fc));
    m.thetaLimit = st(1.0L / ((LD(c.alpha) - 1) * (LD(c.alpha) - 1)));
    m.rootFormula = m.theta > m.thetaLimit;
    const LD base = 0.9L * m.Ac * c.fc;
    m.N0 = m.rootFormula ? st(base * ((1.0L + sqrtl(LD(m.theta))) + m.theta) * 0.001L)
                         : st(base * (1.0L + LD(c.alpha) * m.theta) * 0.001L);
    m.e0 = st(1000.0L * fabsl(LD(c.M2)) / c.N);
    m.ratio = st(LD(m.e0) / m.rc);
    if (c.M2 == 0) {
        m.k = 1.0;
    } else {
        m.beta = st(LD(c.M1) / c.M2);
        if (!c.sway) {
            m.k = st((0.5L + 0.3L * m.beta) + (0.2L * m.beta) * m.beta);
        } else {
            m.k = m.ratio <= 0.8 ? st(1.0L - 0.625L * m.ratio) : 0.5;
            if (c.M1 != 0)
                m.k = std::fmax(m.k, st((1.0L + m.beta) * 0.5L));
        }
    }
    m.Le = st(LD(c.mu) * m.k * c.L * 1000.0L);
    m.LeOverD = st(LD(m.Le) / c.D);
    m.phil = phiOfSlenderness(m.LeOverD);
    m.Le0 = st(LD(c.mu) * c.L * 1000.0L);
    m.Le0OverD = st(LD(m.Le0) / c.D);
    m.phi0 = phiOfSlenderness(m.Le0OverD);
    if (!(m.phil > 0))
        return m;
    m.phie = m.ratio <= 1.55 ? st(1.0L / (1.0L + 1.85L * m.ratio))
                             : st(1.0L / ((3.92L - 5.16L * m.phil) + (LD(m.phil) * m.ratio) / 0.3L));
    m.product = st(LD(m.phil) * m.phie);
    m.cap = m.product > m.phi0;
    m.Nu = st(LD(m.cap ? m.phi0 : m.product) * m.N0);
    return m;
}

}  // namespace gb50936_model
