#include "rules.h"

#include <cmath>

#include "kernel/extended.h"
#include "kernel/fixed_point.h"

namespace valdrin::aisc360 {

namespace {

constexpr long double kPi = 3.141592653589793238462643383279502884L;
constexpr long double kEs = 29000.0L;  // ksi

// The yield stresses of the table; each comes from a published design example or
// material list (see README.md, "Steels").
constexpr Steel kSteels[] = {
    {"A500C", 46.0},  // ASTM A500 Grade C, round HSS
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
    store(t.Mp, Ext(2) * Ext(in.Fy) * Qs + Ext(0.95L) * Ext(in.fc) * Qc);
}

std::string limitText(std::string_view relation, std::string_view formula, double value)
{
    return std::string(relation) + " " + std::string(formula) + " = " + formatFixed(value, 2);
}

}  // namespace

std::span<const Steel> steels() { return kSteels; }

std::optional<Refusal> refusalOf(const Inputs& in)
{
    if (!(in.D > 0))
        return Refusal {"D", "the outside diameter must be above 0 in"};
    if (!(in.Lc > 0))
        return Refusal {"Lc", "the effective length must be above 0 ft"};
    if (in.Pr < 0)
        return Refusal {"Pr", "the required axial strength is a compression, 0 or above; tension is not designed"};
    if (!in.fcGiven)
        return Refusal {"f′c", "f′c must be given"};
    if (in.fc < 3 || in.fc > 10)
        return Refusal {"f′c", "normal-weight concrete needs 3 ksi ≤ f′c ≤ 10 ksi (" + std::string(ref::kMaterials) + "(a))"};
    if (!(in.Fy > 0) || in.Fy > 75)
        return Refusal {"Fy", "the yield stress must be above 0 and at most 75 ksi (" + std::string(ref::kMaterials) + "(b))"};
    if (in.wc < 90 || in.wc > 155)
        return Refusal {"wc", "the concrete weight must be 90 to 155 lb/ft³ (" + std::string(ref::kModulus) + ")"};
    return std::nullopt;
}

std::optional<Trial> evaluateTrial(const Inputs& in, int sixteenths)
{
    Trial t;
    t.sixteenths = sixteenths;
    const Ext D = in.D, Fy = in.Fy, fc = in.fc, Es = kEs;
    // Nominal and design wall (B4.2: 0.93 × nominal for ERW HSS).
    store(t.tNom, Ext(sixteenths) / Ext(16));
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
    // Ec = wc^1.5·√f′c, written wc·√wc·√f′c.
    store(t.Ec, Ext(in.wc) * sqrt(Ext(in.wc)) * sqrt(fc));

    // Classification for compression, Table I1.1a (E = Es).
    store(t.lpC, Ext(0.15L) * Es / Fy);
    store(t.lrC, Ext(0.19L) * Es / Fy);
    store(t.lmaxC, Ext(0.31L) * Es / Fy);
    t.compression = t.lambda <= t.lpC ? Slenderness::Compact
        : t.lambda <= t.lrC             ? Slenderness::Noncompact
                                        : Slenderness::Slender;
    const Ext As = t.As, Ac = t.Ac, lambda = t.lambda;
    store(t.Pp, Fy * As + Ext(0.95L) * fc * Ac);  // C2 = 0.95, round
    store(t.Py, Fy * As + Ext(0.7L) * fc * Ac);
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
        store(t.Pno, Ext(t.Fn) * As + Ext(0.7L) * fc * Ac);
        break;
    }
    }
    // Flexural buckling, I2.1b with the stiffness of I2.2b.
    store(t.C3raw, Ext(0.45L) + Ext(3) * Ext(t.steelRatio));
    t.C3 = t.C3raw <= 0.9 ? t.C3raw : 0.9;
    store(t.EIeff, Es * Ext(t.Is) + Ext(t.C3) * Ext(t.Ec) * Ext(t.Ic));
    const Ext Lc = Ext(in.Lc) * Ext(12);
    store(t.Pe, Ext(kPi) * Ext(kPi) * Ext(t.EIeff) / (Lc * Lc));
    store(t.PnoPe, Ext(t.Pno) / Ext(t.Pe));
    if (t.PnoPe <= 2.25)
        store(t.Pn, Ext(t.Pno) * Ext(powl(0.658L, static_cast<long double>(t.PnoPe))));
    else
        store(t.Pn, Ext(0.877L) * Ext(t.Pe));
    store(t.Pc, in.method == Method::Lrfd ? Ext(0.75L) * Ext(t.Pn) : Ext(t.Pn) / Ext(2));

    // Flexure, Table I1.1b and I3.4b(a): Mn = Mp for a compact section.
    store(t.lpF, Ext(0.09L) * Es / Fy);
    store(t.lrF, Ext(0.31L) * Es / Fy);
    t.flexure = t.lambda <= t.lpF ? Slenderness::Compact
        : t.lambda <= t.lrF         ? Slenderness::Noncompact
                                    : Slenderness::Slender;
    t.flexureNeeded = in.Mr != 0;
    const double Mr = std::fabs(in.Mr);
    const bool flexureEvaluated = t.flexure == Slenderness::Compact;
    if (flexureEvaluated) {
        plasticMoment(in, t);
        t.Mn = t.Mp;
        store(t.Mc, (in.method == Method::Lrfd ? Ext(0.9L) * Ext(t.Mn) : Ext(t.Mn) / Ext(1.67L)) / Ext(12));
    }

    // Interaction, H1.1 (H1-1a when Pr/Pc ≥ 0.2, else H1-1b).
    store(t.PrPc, Ext(in.Pr) / Ext(t.Pc));
    const bool interactionEvaluated = flexureEvaluated || Mr == 0;
    if (interactionEvaluated) {
        if (Mr != 0)
            store(t.MrMc, Ext(Mr) / Ext(t.Mc));
        t.h11a = t.PrPc >= 0.2;
        store(t.interaction, t.h11a ? Ext(t.PrPc) + Ext(8) / Ext(9) * Ext(t.MrMc)
                                    : Ext(t.PrPc) / Ext(2) + Ext(t.MrMc));
    }

    // Conditions of use.
    t.conditions.push_back({"D/t", t.lambda, 2, limitText("≤", "0.31E/Fy", t.lmaxC), t.lambda <= t.lmaxC,
                            std::string(ref::kClassification) + ", maximum permitted"});
    t.conditions.push_back({"As/Ag", t.steelRatio, 4, "≥ 0.01", t.steelRatio >= 0.01, std::string(ref::kFilledLimits)});
    if (t.flexureNeeded)
        t.conditions.push_back({"D/t", t.lambda, 2,
                                limitText("≤", "λp = 0.09E/Fy", t.lpF) +
                                    ": the program evaluates Mn of compact composite sections only",
                                flexureEvaluated, std::string(ref::kFlexureClass) + ", " + std::string(ref::kFilledFlexure) + "(a)"});

    t.ratios.push_back({Criterion::Compression, static_cast<long double>(t.PrPc)});
    if (interactionEvaluated)
        t.ratios.push_back({Criterion::Interaction, static_cast<long double>(t.interaction)});
    t.ratios.push_back({Criterion::MaxSlenderness, (Ext(t.lambda) / Ext(t.lmaxC)).value()});
    t.ratios.push_back({Criterion::SteelRatio, (Ext(0.01L) / Ext(t.steelRatio)).value()});
    if (t.flexureNeeded)
        t.ratios.push_back({Criterion::FlexureCompact, (Ext(t.lambda) / Ext(t.lpF)).value()});
    t.passes = allHold(t.conditions) && in.Pr <= t.Pc && interactionEvaluated && t.interaction <= 1.0;
    return t;
}

SearchResult searchThickness(const Inputs& in)
{
    SearchResult result;
    for (int n = 2; Ext(n) / Ext(8) < Ext(in.D); ++n) {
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
