#pragma once
// An independent model of the filled round HSS of AISC 360-22 Chapter I, written
// straight from the formulas in double precision with the standard library's pow, and
// a plastic moment found by summing thin horizontal strips rather than circular
// segments. The rules under test share none of this code.

#include <cmath>

namespace aisc360_model {

constexpr double kPi = 3.14159265358979323846;
constexpr double kEs = 29000.0;

struct Column {
    double D, tNom;
    bool erw;
    double Fy, fc, wc, LcFt;
    bool lrfd;
    double Pr = 0, MrKipFt = 0;
};

enum Class { Compact, Noncompact, Slender };

struct Result {
    double t, lambda, As, Ac, Ag, Ec, C3, EIeff, Pe, Pno, Pn, Pc;
    Class compression;
    bool elasticBranch;  // Pno/Pe > 2.25
    double Mp = 0, Mc = 0, interaction = 0;
    bool h11a = false;
};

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
    r.t = c.erw ? 0.93 * c.tNom : c.tNom;
    const double Di = c.D - 2 * r.t;
    r.lambda = c.D / r.t;
    r.Ag = kPi * c.D * c.D / 4;
    r.Ac = kPi * Di * Di / 4;
    r.As = r.Ag - r.Ac;
    r.Ec = std::pow(c.wc, 1.5) * std::sqrt(c.fc);
    const double lp = 0.15 * kEs / c.Fy, lr = 0.19 * kEs / c.Fy;
    const double Pp = c.Fy * r.As + 0.95 * c.fc * r.Ac;
    const double Py = c.Fy * r.As + 0.7 * c.fc * r.Ac;
    if (r.lambda <= lp) {
        r.compression = Compact;
        r.Pno = Pp;
    } else if (r.lambda <= lr) {
        r.compression = Noncompact;
        r.Pno = Pp - (Pp - Py) * std::pow((r.lambda - lp) / (lr - lp), 2);
    } else {
        r.compression = Slender;
        const double Fn = 0.72 * c.Fy / std::pow(r.lambda * c.Fy / kEs, 0.2);
        r.Pno = Fn * r.As + 0.7 * c.fc * r.Ac;
    }
    r.C3 = std::fmin(0.45 + 3 * r.As / r.Ag, 0.9);
    const double Is = kPi * (std::pow(c.D, 4) - std::pow(Di, 4)) / 64, Ic = kPi * std::pow(Di, 4) / 64;
    r.EIeff = kEs * Is + r.C3 * r.Ec * Ic;
    r.Pe = kPi * kPi * r.EIeff / std::pow(c.LcFt * 12, 2);
    r.elasticBranch = r.Pno / r.Pe > 2.25;
    r.Pn = r.elasticBranch ? 0.877 * r.Pe : r.Pno * std::pow(0.658, r.Pno / r.Pe);
    r.Pc = c.lrfd ? 0.75 * r.Pn : r.Pn / 2.0;
    if (withMoment) {
        r.Mp = stripMp(c.D, Di, c.Fy, c.fc);
        r.Mc = (c.lrfd ? 0.9 * r.Mp : r.Mp / 1.67) / 12;
        const double p = c.Pr / r.Pc, m = std::fabs(c.MrKipFt) / r.Mc;
        r.h11a = p >= 0.2;
        r.interaction = r.h11a ? p + 8.0 / 9.0 * m : p / 2 + m;
    }
    return r;
}

// Whether the wall passes every check of the model.
inline bool passes(const Column& c, const Result& r)
{
    const double lmax = 0.31 * kEs / c.Fy, lpF = 0.09 * kEs / c.Fy;
    if (r.lambda > lmax || r.As / r.Ag < 0.01 || c.Pr > r.Pc)
        return false;
    if (c.MrKipFt != 0 && r.lambda > lpF)
        return false;
    return r.interaction <= 1.0;
}

}  // namespace aisc360_model
