#pragma once
// An independent model of the filled round HSS of AISC 360-22 Chapter I, written
// straight from the formulas in double precision with the standard library's pow, and
// the plastic and first-yield moments found by summing thin horizontal strips rather
// than circular segments. The rules under test share none of this code.

#include <cmath>

namespace aisc360_model {

constexpr double kPi = 3.14159265358979323846;
constexpr double kEs = 29000.0;

// US: D in, Lc ft, kips, kip-ft, ksi, lb/ft³. SI: D mm, Lc m, kN, kN·m, MPa, kg/m³.
// The nominal wall is in inches either way.
struct Column {
    double D, tNom;
    bool erw;
    double Fy, fc, wc, LcFt;
    bool lrfd;
    double Pr = 0, MrKipFt = 0;
    bool si = false;
};

struct Units {
    double Es, EcFactor, perInch, perLc, force, moment;
};
inline Units unitsOf(const Column& c)
{
    return c.si ? Units {200000.0, 0.043, 25.4, 1000.0, 1e-3, 1e-6} : Units {kEs, 1.0, 1.0, 12.0, 1.0, 1.0 / 12};
}

enum Class { Compact, Noncompact, Slender };

struct Result {
    double t, lambda, As, Ac, Ag, Ec, C3, EIeff, Pe, Pno, Pn, Pc;
    Class compression;
    bool elasticBranch;  // Pno/Pe > 2.25
    Class flexure = Compact;
    double Mp = 0, My = 0, Mn = 0, Mc = 0, interaction = 0;  // in the moment unit
    bool h11a = false;
};

// The first-yield moment by strips: the elastic neutral axis from the balance of the
// elastic forces (steel both ways, concrete in compression only), then the curvature at
// which the first fibre reaches its limit.
inline double stripMy(double D, double Di, double Es, double Ec, double Fy, double fsMax, double fc)
{
    const double R = D / 2, r = Di / 2;
    const int strips = 40000;
    const double h = D / strips;
    auto widthAt = [](double rho, double y) { return std::fabs(y) < rho ? 2 * std::sqrt(rho * rho - y * y) : 0.0; };
    // Force and moment per unit curvature with the axis at yn.
    auto sums = [&](double yn, double* moment) {
        double n = 0, m = 0;
        for (int i = 0; i < strips; ++i) {
            const double y = -R + (i + 0.5) * h;
            const double steel = (widthAt(R, y) - widthAt(r, y)) * h;
            const double conc = y > yn ? widthAt(r, y) * h : 0.0;
            const double f = (Es * steel + Ec * conc) * (y - yn);
            n += f;
            m += f * y;
        }
        if (moment)
            *moment = m;
        return n;
    };
    double lo = -r, hi = r;
    for (int i = 0; i < 60; ++i) {
        const double mid = (lo + hi) / 2;
        (sums(mid, nullptr) > 0 ? lo : hi) = mid;
    }
    const double yn = (lo + hi) / 2;
    double m = 0;
    sums(yn, &m);
    const double kappa = std::fmin(std::fmin(Fy / (Es * (R + yn)), fsMax / (Es * (R - yn))), 0.7 * fc / (Ec * (r - yn)));
    return kappa * m;
}

inline double stripMp(double D, double Di, double Fy, double fc)
{
    const double R = D / 2, r = Di / 2;
    const int strips = 40000;
    const double h = D / strips;
    auto widthAt = [](double rho, double y) { return std::fabs(y) < rho ? 2 * std::sqrt(rho * rho - y * y) : 0.0; };
    // force(y0): compression positive, strips above y0 in compression.
    auto forceAndMoment = [&](double y0, double* moment) {
        double n = 0, m = 0;
        for (int i = 0; i < strips; ++i) {
            const double y = -R + (i + 0.5) * h;
            const double steel = (widthAt(R, y) - widthAt(r, y)) * h;
            const double conc = widthAt(r, y) * h;
            // The share of the strip above the axis is in compression.
            const double above = std::fmin(std::fmax((y + h / 2 - y0) / h, 0.0), 1.0);
            const double f = above * (Fy * steel + 0.95 * fc * conc) - (1 - above) * Fy * steel;
            n += f;
            m += f * y;
        }
        if (moment)
            *moment = m;
        return n;
    };
    double lo = -r, hi = r;
    for (int i = 0; i < 60; ++i) {
        const double mid = (lo + hi) / 2;
        (forceAndMoment(mid, nullptr) > 0 ? lo : hi) = mid;
    }
    double m = 0;
    forceAndMoment((lo + hi) / 2, &m);
    return m;
}

inline Result evaluate(const Column& c, bool withMoment = true)
{
    Result r {};
    const Units u = unitsOf(c);
    const double Es = u.Es;
    r.t = (c.erw ? 0.93 * c.tNom : c.tNom) * u.perInch;
    const double Di = c.D - 2 * r.t;
    r.lambda = c.D / r.t;
    r.Ag = kPi * c.D * c.D / 4;
    r.Ac = kPi * Di * Di / 4;
    r.As = r.Ag - r.Ac;
    r.Ec = u.EcFactor * std::pow(c.wc, 1.5) * std::sqrt(c.fc);
    const double lp = 0.15 * Es / c.Fy, lr = 0.19 * Es / c.Fy;
    const double Pp = (c.Fy * r.As + 0.95 * c.fc * r.Ac) * u.force;
    const double Py = (c.Fy * r.As + 0.7 * c.fc * r.Ac) * u.force;
    if (r.lambda <= lp) {
        r.compression = Compact;
        r.Pno = Pp;
    } else if (r.lambda <= lr) {
        r.compression = Noncompact;
        r.Pno = Pp - (Pp - Py) * std::pow((r.lambda - lp) / (lr - lp), 2);
    } else {
        r.compression = Slender;
        const double Fn = 0.72 * c.Fy / std::pow(r.lambda * c.Fy / Es, 0.2);
        r.Pno = (Fn * r.As + 0.7 * c.fc * r.Ac) * u.force;
    }
    r.C3 = std::fmin(0.45 + 3 * r.As / r.Ag, 0.9);
    const double Is = kPi * (std::pow(c.D, 4) - std::pow(Di, 4)) / 64, Ic = kPi * std::pow(Di, 4) / 64;
    r.EIeff = Es * Is + r.C3 * r.Ec * Ic;
    r.Pe = kPi * kPi * r.EIeff / std::pow(c.LcFt * u.perLc, 2) * u.force;
    r.elasticBranch = r.Pno / r.Pe > 2.25;
    r.Pn = r.elasticBranch ? 0.877 * r.Pe : r.Pno * std::pow(0.658, r.Pno / r.Pe);
    r.Pc = c.lrfd ? 0.75 * r.Pn : r.Pn / 2.0;
    if (withMoment) {
        r.Mp = stripMp(c.D, Di, c.Fy, c.fc) * u.moment;
        const double lpF = 0.09 * Es / c.Fy, lrF = 0.31 * Es / c.Fy;
        r.flexure = r.lambda <= lpF ? Compact : r.lambda <= lrF ? Noncompact : Slender;
        if (r.flexure == Compact) {
            r.Mn = r.Mp;
        } else if (r.flexure == Noncompact) {
            r.My = stripMy(c.D, Di, Es, r.Ec, c.Fy, c.Fy, c.fc) * u.moment;
            r.Mn = r.Mp - (r.Mp - r.My) * (r.lambda - lpF) / (lrF - lpF);
        } else {
            const double Fn = 0.72 * c.Fy / std::pow(r.lambda * c.Fy / Es, 0.2);
            r.My = stripMy(c.D, Di, Es, r.Ec, c.Fy, Fn, c.fc) * u.moment;
            r.Mn = r.My;
        }
        r.Mc = c.lrfd ? 0.9 * r.Mn : r.Mn / 1.67;
        const double p = c.Pr / r.Pc, m = std::fabs(c.MrKipFt) / r.Mc;
        r.h11a = p >= 0.2;
        r.interaction = r.h11a ? p + 8.0 / 9.0 * m : p / 2 + m;
    }
    return r;
}

// Whether the wall passes every check of the model.
inline bool passes(const Column& c, const Result& r)
{
    const double lmax = 0.31 * unitsOf(c).Es / c.Fy;
    if (r.lambda > lmax || r.As / r.Ag < 0.01 || c.Pr > r.Pc)
        return false;
    return r.interaction <= 1.0;
}

}  // namespace aisc360_model
