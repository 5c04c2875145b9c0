#include "rules.h"

#include <cmath>

#include "kernel/extended.h"
#include "kernel/fixed_point.h"

namespace valdrin::aisc360 {

namespace {

constexpr long double kPi = 3.141592653589793238462643383279502884L;
// The standard's constants and limits in its two systems of units: Es and Ec of I2.1b
// and I1.5, f′c and Fy of I1.3(a) and (b), wc of I2.1b.
constexpr UnitSystem kUs {Units::Us, 29000.0L, 1.0L, 1.0L, 12.0L, 1.0L, 1.0L / 12.0L, 3, 10, 75, 90, 155,
                          "in", "ft", "kips", "kip·ft", "ksi", "lb/ft³", "in²", "in⁴", "kip·in²"};
constexpr UnitSystem kSi {Units::Si, 200000.0L, 0.043L, 25.4L, 1000.0L, 1.0L / 1000.0L, 1.0L / 1000000.0L, 21, 69, 525, 1500, 2500,
                          "mm", "m", "kN", "kN·m", "MPa", "kg/m³", "mm²", "mm⁴", "N·mm²"};

// The yield stresses of the table; each comes from a published design example or
// material list (see README.md, "Steels").
constexpr Steel kSteels[] = {
    {"A500C", 50.0},  // ASTM A500-21 Grade C, round HSS
    {"A1085", 50.0},  // ASTM A1085 HSS
    {"A53B", 35.0},   // ASTM A53 Grade B pipe
};

// The area of the circular segment of radius rho beyond a chord at half-angle alpha
// (the chord at rho·cos(alpha) from the centre): rho²·(alpha − sin·cos).
Ext segmentArea(Ext rho, long double alpha)
{
    return rho * rho * (Ext(alpha) - Ext(sinl(alpha)) * Ext(cosl(alpha)));
}

// Its first moment about the centre: (2/3)·rho³·sin³(alpha).
Ext segmentMoment(Ext rho, long double alpha)
{
    const Ext s = sinl(alpha);
    return Ext(2) / Ext(3) * rho * rho * rho * s * s * s;
}

// The half-angle of the chord at height y in a circle of radius rho.
long double halfAngle(long double y, long double rho) { return acosl(y / rho); }

// The plastic stress distribution of I1.2a on the filled tube bent about a diameter
// with no axial force: the steel at Fy in tension below and in compression above the
// neutral axis, the concrete at 0.95f′c above it. The axis y0 (above the centre) is
// where the compression equals the tension,
//   Fy·(2·As,c − As) + 0.95f′c·Ac,c = 0,
// a force that falls as the axis rises; it is found by halving [−ri, ri] until the
// interval can be halved no further in extended precision.
void plasticMoment(const Inputs& in, Trial& t)
{
    const long double R = static_cast<long double>(in.D) / 2;
    const long double r = static_cast<long double>(t.Di) / 2;
    const Ext As = Ext(kPi) * (Ext(R) * Ext(R) - Ext(r) * Ext(r));
    auto force = [&](long double y) {
        const Ext Asc = segmentArea(R, halfAngle(y, R)) - segmentArea(r, halfAngle(y, r));
        const Ext Acc = segmentArea(r, halfAngle(y, r));
        return Ext(in.Fy) * (Ext(2) * Asc - As) + Ext(0.95L) * Ext(in.fc) * Acc;
    };
    long double lo = -r, hi = r;
    for (int i = 0; i < 200; ++i) {
        const long double mid = lo + (hi - lo) / 2;
        if (mid == lo || mid == hi)
            break;
        if (force(mid) > Ext(0))
            lo = mid;
        else
            hi = mid;
    }
    const long double y0 = lo + (hi - lo) / 2;
    store(t.y0, Ext(y0));
    const Ext Qs = segmentMoment(R, halfAngle(y0, R)) - segmentMoment(r, halfAngle(y0, r));
    const Ext Qc = segmentMoment(r, halfAngle(y0, r));
    // Mp = 2·Fy·Qs,c + 0.95f′c·Qc,c: the steel above and below the axis turn alike.
    store(t.Mp, (Ext(2) * Ext(in.Fy) * Qs + Ext(0.95L) * Ext(in.fc) * Qc) * Ext(unitSystem(in.units).momentOut));
}

// Its second moment about the centre line parallel to the chord:
// (rho⁴/4)·(alpha − sin(4·alpha)/4).
Ext segmentInertia(Ext rho, long double alpha)
{
    return rho * rho * rho * rho / Ext(4) * (Ext(alpha) - Ext(sinl(4 * alpha)) / Ext(4));
}

// The first-yield moment of I3.4b(b) and (c) with no axial force: plane sections, the
// steel linear elastic in tension and compression, the concrete linear elastic in
// compression only (cracked below the axis). The elastic neutral axis yn (above the
// centre) balances the forces, per unit curvature
//   −Es·yn·As + Ec·(Qc − yn·Ac,c) = 0,
// found by halving like the plastic axis. The curvature is the largest at which the
// tensile steel stays at or below Fy, the compressed steel at or below fsMax (Fy, or Fn
// of a slender-element section) and the concrete at or below 0.7f′c; the moment is
//   My = κ·(Es·Is + Ec·(Ic,c − yn·Qc)).
void firstYieldMoment(const Inputs& in, Trial& t, long double fsMax)
{
    const Ext Es = unitSystem(in.units).Es, Ec = t.Ec, Fy = in.Fy;
    const long double R = static_cast<long double>(in.D) / 2;
    const long double r = static_cast<long double>(t.Di) / 2;
    const Ext As = t.As;
    auto force = [&](long double y) {
        const long double alpha = halfAngle(y, r);
        return Ec * (segmentMoment(r, alpha) - Ext(y) * segmentArea(r, alpha)) - Es * Ext(y) * As;
    };
    long double lo = -r, hi = r;
    for (int i = 0; i < 200; ++i) {
        const long double mid = lo + (hi - lo) / 2;
        if (mid == lo || mid == hi)
            break;
        if (force(mid) > Ext(0))
            lo = mid;
        else
            hi = mid;
    }
    const long double yn = lo + (hi - lo) / 2;
    store(t.yElastic, Ext(yn));
    const long double alpha = halfAngle(yn, r);
    const Ext tension = Fy / (Es * (Ext(R) + Ext(yn)));
    const Ext compression = Ext(fsMax) / (Es * (Ext(R) - Ext(yn)));
    const Ext concrete = Ext(0.7L) * Ext(in.fc) / (Ec * (Ext(r) - Ext(yn)));
    Ext kappa = tension;
    if (compression < kappa)
        kappa = compression;
    if (concrete < kappa)
        kappa = concrete;
    store(t.My, kappa * (Es * Ext(t.Is) + Ec * (segmentInertia(r, alpha) - Ext(yn) * segmentMoment(r, alpha))) *
                    Ext(unitSystem(in.units).momentOut));
}

std::string limitText(std::string_view relation, std::string_view formula, double value)
{
    return std::string(relation) + " " + std::string(formula) + " = " + formatFixed(value, 2);
}

}  // namespace

std::span<const Steel> steels() { return kSteels; }

const UnitSystem& unitSystem(Units units) { return units == Units::Us ? kUs : kSi; }

long double megapascalsPerKsi() { return 4448.2216152605L / 645.16L; }

double yieldStress(const Steel& steel, Units units)
{
    double Fy = steel.Fy;
    if (units == Units::Si)
        store(Fy, Ext(steel.Fy) * Ext(megapascalsPerKsi()));
    return Fy;
}

std::optional<Refusal> refusalOf(const Inputs& in)
{
    const UnitSystem& u = unitSystem(in.units);
    if (!(in.D > 0))
        return Refusal {"D", "the outside diameter must be above 0 " + std::string(u.length)};
    if (!(in.Lc > 0))
        return Refusal {"Lc", "the effective length must be above 0 " + std::string(u.lc)};
    if (in.Pr < 0)
        return Refusal {"Pr", "the required axial strength is a compression, 0 or above; tension is not designed"};
    if (!in.fcGiven)
        return Refusal {"f′c", "f′c must be given"};
    if (in.fc < u.fcMin || in.fc > u.fcMax)
        return Refusal {"f′c", "normal-weight concrete needs " + formatFixed(u.fcMin, 0) + " " + std::string(u.stress) + " ≤ f′c ≤ " +
                                   formatFixed(u.fcMax, 0) + " " + std::string(u.stress) + " (" + std::string(ref::kMaterials) + "(a))"};
    if (!(in.Fy > 0) || in.Fy > u.FyMax)
        return Refusal {"Fy", "the yield stress must be above 0 and at most " + formatFixed(u.FyMax, 0) + " " + std::string(u.stress) +
                                  " (" + std::string(ref::kMaterials) + "(b))"};
    if (in.wc < u.wcMin || in.wc > u.wcMax)
        return Refusal {"wc", "the concrete weight must be " + formatFixed(u.wcMin, 0) + " to " + formatFixed(u.wcMax, 0) + " " +
                                  std::string(u.weight) + " (" + std::string(ref::kModulus) + ")"};
    return std::nullopt;
}

Buckling flexuralBuckling(const UnitSystem& u, const BucklingSection& s)
{
    Buckling b;
    store(b.C3raw, Ext(0.45L) + Ext(3) * (Ext(s.As) / Ext(s.Ag)));
    b.C3 = b.C3raw <= 0.9 ? b.C3raw : 0.9;
    store(b.EIeff, Ext(u.Es) * Ext(s.Is) + Ext(b.C3) * Ext(s.Ec) * Ext(s.Ic));
    const Ext Lc = Ext(s.Lc) * Ext(u.perLc);
    store(b.Pe, Ext(kPi) * Ext(kPi) * Ext(b.EIeff) / (Lc * Lc) * Ext(u.forceOut));
    store(b.PnoPe, Ext(s.Pno) / Ext(b.Pe));
    if (b.PnoPe <= 2.25)
        store(b.Pn, Ext(s.Pno) * Ext(powl(0.658L, static_cast<long double>(b.PnoPe))));
    else
        store(b.Pn, Ext(0.877L) * Ext(b.Pe));
    return b;
}

std::optional<Trial> evaluateTrial(const Inputs& in, int sixteenths)
{
    std::optional<Trial> t = evaluateWall(in, sixteenths / 16.0);
    if (t)
        t->sixteenths = sixteenths;
    return t;
}

std::optional<Trial> evaluateWall(const Inputs& in, double nominal)
{
    Trial t;
    const UnitSystem& u = unitSystem(in.units);
    const Ext D = in.D, Fy = in.Fy, fc = in.fc, Es = u.Es, force = u.forceOut;
    // Nominal and design wall (B4.2: 0.93 × nominal for ERW HSS).
    store(t.tNom, Ext(nominal) * Ext(u.perInch));
    store(t.t, in.tube == Tube::Erw ? Ext(0.93L) * Ext(t.tNom) : Ext(t.tNom));
    store(t.Di, D - Ext(2) * Ext(t.t));
    if (!(t.Di > 0))
        return std::nullopt;
    const Ext Di = t.Di;
    store(t.lambda, D / Ext(t.t));
    // Areas and moments of inertia of the steel ring and the concrete core.
    store(t.Ag, Ext(kPi) * D * D / Ext(4));
    store(t.Ac, Ext(kPi) * Di * Di / Ext(4));
    store(t.As, Ext(kPi) * (D * D - Di * Di) / Ext(4));
    store(t.steelRatio, Ext(t.As) / Ext(t.Ag));
    store(t.Is, Ext(kPi) * (D * D * D * D - Di * Di * Di * Di) / Ext(64));
    store(t.Ic, Ext(kPi) * Di * Di * Di * Di / Ext(64));
    // Ec = wc^1.5·√f′c (SI: 0.043wc^1.5·√f′c), written wc·√wc·√f′c.
    store(t.Ec, Ext(u.EcFactor) * Ext(in.wc) * sqrt(Ext(in.wc)) * sqrt(fc));

    // Classification for compression, Table I1.1a (E = Es).
    store(t.lpC, Ext(0.15L) * Es / Fy);
    store(t.lrC, Ext(0.19L) * Es / Fy);
    store(t.lmaxC, Ext(0.31L) * Es / Fy);
    t.compression = t.lambda <= t.lpC ? Slenderness::Compact
        : t.lambda <= t.lrC             ? Slenderness::Noncompact
                                        : Slenderness::Slender;
    const Ext As = t.As, Ac = t.Ac, lambda = t.lambda;
    store(t.Pp, (Fy * As + Ext(0.95L) * fc * Ac) * force);  // C2 = 0.95, round
    store(t.Py, (Fy * As + Ext(0.7L) * fc * Ac) * force);
    switch (t.compression) {
    case Slenderness::Compact: t.Pno = t.Pp; break;
    case Slenderness::Noncompact: {
        const Ext span = Ext(t.lrC) - Ext(t.lpC), over = lambda - Ext(t.lpC);
        store(t.Pno, Ext(t.Pp) - (Ext(t.Pp) - Ext(t.Py)) / (span * span) * (over * over));
        break;
    }
    case Slenderness::Slender: {
        const Ext base = lambda * Fy / Es;
        store(t.Fn, Ext(0.72L) * Fy / Ext(powl(base.value(), 0.2L)));
        store(t.Pno, (Ext(t.Fn) * As + Ext(0.7L) * fc * Ac) * force);
        break;
    }
    }
    // Flexural buckling, I2.1b with the stiffness of I2.2b.
    const Buckling b = flexuralBuckling(u, {t.As, t.Ag, t.Is, t.Ic, t.Ec, t.Pno, in.Lc});
    t.C3raw = b.C3raw;
    t.C3 = b.C3;
    t.EIeff = b.EIeff;
    t.Pe = b.Pe;
    t.PnoPe = b.PnoPe;
    t.Pn = b.Pn;
    store(t.Pc, in.method == Method::Lrfd ? Ext(0.75L) * Ext(t.Pn) : Ext(t.Pn) / Ext(2));

    // Flexure, Table I1.1b and I3.4b.
    store(t.lpF, Ext(0.09L) * Es / Fy);
    store(t.lrF, Ext(0.31L) * Es / Fy);
    t.flexure = t.lambda <= t.lpF ? Slenderness::Compact
        : t.lambda <= t.lrF         ? Slenderness::Noncompact
                                    : Slenderness::Slender;
    t.flexureNeeded = in.Mr != 0;
    const double Mr = std::fabs(in.Mr);
    plasticMoment(in, t);
    switch (t.flexure) {
    case Slenderness::Compact: t.Mn = t.Mp; break;  // I3-5a
    case Slenderness::Noncompact:
        firstYieldMoment(in, t, in.Fy);
        // I3-5b
        store(t.Mn, Ext(t.Mp) - (Ext(t.Mp) - Ext(t.My)) * ((lambda - Ext(t.lpF)) / (Ext(t.lrF) - Ext(t.lpF))));
        break;
    case Slenderness::Slender: {
        // The compressed steel is limited to the critical stress of the round section, I2.2b(c).
        const Ext base = lambda * Fy / Es;
        store(t.FnFlexure, Ext(0.72L) * Fy / Ext(powl(base.value(), 0.2L)));
        firstYieldMoment(in, t, t.FnFlexure);
        t.Mn = t.My;
        break;
    }
    }
    store(t.Mc, in.method == Method::Lrfd ? Ext(0.9L) * Ext(t.Mn) : Ext(t.Mn) / Ext(1.67L));

    // Interaction, H1.1 (H1-1a when Pr/Pc ≥ 0.2, else H1-1b).
    store(t.PrPc, Ext(in.Pr) / Ext(t.Pc));
    if (Mr != 0)
        store(t.MrMc, Ext(Mr) / Ext(t.Mc));
    t.h11a = t.PrPc >= 0.2;
    store(t.interaction, t.h11a ? Ext(t.PrPc) + Ext(8) / Ext(9) * Ext(t.MrMc) : Ext(t.PrPc) / Ext(2) + Ext(t.MrMc));

    // Conditions of use.
    t.conditions.push_back({"D/t", t.lambda, 2, limitText("≤", "0.31E/Fy", t.lmaxC), t.lambda <= t.lmaxC,
                            std::string(ref::kClassification) + ", maximum permitted"});
    t.conditions.push_back({"As/Ag", t.steelRatio, 4, "≥ 0.01", t.steelRatio >= 0.01, std::string(ref::kFilledLimits)});

    t.ratios.push_back({Criterion::Compression, static_cast<long double>(t.PrPc)});
    t.ratios.push_back({Criterion::Interaction, static_cast<long double>(t.interaction)});
    t.ratios.push_back({Criterion::MaxSlenderness, (Ext(t.lambda) / Ext(t.lmaxC)).value()});
    t.ratios.push_back({Criterion::SteelRatio, (Ext(0.01L) / Ext(t.steelRatio)).value()});
    t.passes = allHold(t.conditions) && in.Pr <= t.Pc && t.interaction <= 1.0;
    return t;
}

SearchResult searchThickness(const Inputs& in)
{
    SearchResult result;
    for (int n = 2; Ext(n) / Ext(8) * Ext(unitSystem(in.units).perInch) < Ext(in.D); ++n) {
        std::optional<Trial> trial = evaluateTrial(in, n);
        if (!trial)
            break;
        result.trials.push_back(*trial);
        if (trial->passes) {
            result.found = std::move(trial);
            break;
        }
    }
    return result;
}

CriterionRatio largestRatio(const Trial& t)
{
    CriterionRatio worst = t.ratios.front();
    for (const CriterionRatio& r : t.ratios)
        if (r.ratio > worst.ratio)
            worst = r;
    return worst;
}

std::string sixteenthsText(int n)
{
    int num = n, den = 16;
    while (num % 2 == 0 && den > 1) {
        num /= 2;
        den /= 2;
    }
    const int whole = num / den, rest = num % den;
    std::string text;
    if (whole > 0)
        text = std::to_string(whole);
    if (rest > 0)
        text += (text.empty() ? "" : " ") + std::to_string(rest) + "/" + std::to_string(den);
    return text + " in";
}

}  // namespace valdrin::aisc360
