#include "calculation.h"

#include <cmath>
#include <limits>

#include "kernel/extended.h"
#include "strengths.h"
#include "texts.h"

namespace valdrin {

namespace {
constexpr long double kPi = 3.14159265358979323846264338327950288L;
constexpr long double kPhilSlope = 0.115L;
constexpr long double kShortColumnRatio = 4.0L;
constexpr long double kPhieLimit = 1.55L;
constexpr long double kPhieFactor = 1.85L;
constexpr long double kPhieFar = 0.4L;
constexpr long double kKilo = 0.001L;
}  // namespace

namespace {

// The values one pass of the search stores, in the order it stores them.
struct TrialRecord {
    std::int32_t t;
    double rc, fa, phie, Aa, Ac, theta, N0, Nu;

    // Every value of a trial flows into Nu through operations that keep an infinity or
    // a NaN non-finite (a product with zero or a quotient of infinities turns it into
    // NaN; an infinite Ac that makes theta zero reaches N0 directly), so a finite Nu
    // vouches for the whole trial.
    bool allFinite(bool evaluated) const { return evaluated ? std::isfinite(Nu) : std::isfinite(rc); }
    void commitTo(DesignState& s, bool evaluated) const
    {
        s.t = t;
        s.rc = rc;
        if (!evaluated)
            return;
        s.fa = fa;
        s.phie = phie;
        s.Aa = Aa;
        s.Ac = Ac;
        s.theta = theta;
        s.N0 = N0;
        s.Nu = Nu;
    }
};

template <class T>
T lengthRatio(const DesignState& s)
{
    return T(s.Le) / T(s.d);
}

template <class T>
T eccentricityRatioOf(double e0, double rc)
{
    return T(e0) / T(rc);
}

template <class T>
bool firstPhieFormula(T ratio)
{
    return ratio <= T(kPhieLimit);
}

// One pass of the search, at the thickness after r.t, in number type T (long double:
// bare; Ext: every operation and store checked), reading the inputs from s and storing
// into r, which is either a scratch record or s itself. Returns false when the pass
// ends the search (rc <= 0) before evaluating a trial.
template <class T, class Record>
bool searchPass(const DesignState& s, Record& r, double customSteel)
{
    r.t = r.t + 1;
    store(r.rc, (T(0.5L) * T(s.d)) - T(r.t));
    if (!(r.rc > 0.0))
        return false;
    r.fa = steelTableStrength(s.steelKind, r.t).value_or(customSteel);
    if (firstPhieFormula(eccentricityRatioOf<T>(s.e0, r.rc)))
        store(r.phie, T(1) / (((T(kPhieFactor) * T(s.e0)) / T(r.rc)) + T(1)));
    else
        store(r.phie, (T(kPhieFar) * T(r.rc)) / T(s.e0));
    store(r.Aa, ((T(s.d) - T(r.t)) * T(kPi)) * T(r.t));
    store(r.Ac, (T(kPi) * T(r.rc)) * T(r.rc));
    store(r.theta, (T(r.fa) * T(r.Aa)) / (T(s.fc) * T(r.Ac)));
    store(r.N0, ((sqrt(T(r.theta)) + T(1)) + T(r.theta)) * ((T(kKilo) * T(s.fc)) * T(r.Ac)));
    store(r.Nu, (T(s.phil) * T(r.phie)) * T(r.N0));
    return true;
}

[[gnu::noinline, gnu::cold]] bool checkedSearchPass(DesignState& s, double customSteel)
{
    return searchPass<Ext>(s, s, customSteel);
}

// The steps before the first trial: Le converted to mm, the slenderness factor (1 for
// a short column, Le/d <= 4) and the eccentricity. The eccentricity is that of the
// moment's magnitude: on a circular section the moment's sign is only its direction.
void prepareFactors(DesignState& s);

void prepareSearch(DesignState& s)
{
    store(s.Le, Ext(1000) * Ext(s.Le));
    prepareFactors(s);
}

void prepareFactors(DesignState& s)
{
    const Ext ratio = lengthRatio<Ext>(s);
    if (isShortColumn(ratio.value()))
        store(s.phil, Ext(1));
    else
        store(s.phil, Ext(1) - (sqrt(ratio - Ext(4)) * Ext(kPhilSlope)));
    store(s.e0, (Ext(1000) * Ext(std::fabs(s.M))) / Ext(s.N));
}

}  // namespace

namespace {

// The trials 1, 2, 3 ... from a prepared record with t = 0.
CalculationOutcome searchTrials(DesignState& s, TrialObserver* observer)
{
    const double customSteel = s.fa;
    for (;;) {
        if (s.t == std::numeric_limits<std::int32_t>::max())
            return CalculationOutcome::Insufficient;
        // Each pass runs bare into a scratch record first. In these formulas a failing
        // operation's infinity or NaN always reaches a stored value (nothing divides by
        // or compares an intermediate that could have failed), so when every value is
        // finite no operation failed and the record is committed. Otherwise the pass
        // runs again on the state with every operation checked: it throws at the
        // failing operation having stored exactly what came before, or confirms
        // infinities that came from infinite inputs.
        TrialRecord bare;
        bare.t = s.t;
        bool evaluated = searchPass<long double>(s, bare, customSteel);
        if (__builtin_expect(bare.allFinite(evaluated), 1))
            bare.commitTo(s, evaluated);
        else
            evaluated = checkedSearchPass(s, customSteel);
        if (!evaluated)
            return CalculationOutcome::Insufficient;
        if (observer)
            observer->trialEvaluated(s);
        if (s.Nu >= s.N)
            return CalculationOutcome::Found;
    }
}

}  // namespace

CalculationOutcome searchThickness(DesignState& s, TrialObserver* observer)
{
    prepareSearch(s);
    return searchTrials(s, observer);
}

CalculationOutcome searchWithDiameter(DesignState& s, double d)
{
    s.d = d;
    s.t = 0;
    prepareFactors(s);
    return searchTrials(s, nullptr);
}

// The search's steps before its first trial, then its pass at t alone, checked: it
// computes exactly what the search's pass at t commits (see evaluateTrial).
CheckOutcome checkThickness(DesignState& s, std::int32_t t)
{
    s.t = t;  // what a failure before the trial leaves: the thickness asked for
    prepareSearch(s);
    s.t = t - 1;  // the search's state just before its pass at t
    if (!checkedSearchPass(s, s.fa))
        return CheckOutcome::BeyondRadius;  // the pass stored t and rc only
    return s.Nu >= s.N ? CheckOutcome::Enough : CheckOutcome::NotEnough;
}

// The checked pass alone: where the bare run of a pass is committed, the checked run
// computes the same values (the same operations, rounded alike), and where it is not,
// the search runs the checked pass itself. A steel without a table has its custom
// strength in fa: the search starts with it, and every pass stores it back unchanged.
bool evaluateTrial(DesignState& s, std::int32_t t)
{
    s.t = t - 1;
    return checkedSearchPass(s, s.fa);
}

long double lengthToDiameter(const DesignState& s) { return lengthRatio<Ext>(s).value(); }

long double eccentricityRatio(const DesignState& s) { return eccentricityRatioOf<Ext>(s.e0, s.rc).value(); }

bool takesFirstPhieFormula(long double ratio) { return firstPhieFormula(ratio); }

bool isShortColumn(long double lengthRatio) { return lengthRatio <= kShortColumnRatio; }

bool readInputs(DesignState& s, FieldPort& port, int concreteIndex, int steelIndex)
{
    s.valid = true;
    auto readInto = [&](double& member, InputField field) {
        if (auto v = readReal(s, field, port.fieldText(field), port))
            member = *v;
    };
    readInto(s.d, InputField::Diameter);
    readInto(s.Le, InputField::EffectiveLength);
    readInto(s.N, InputField::AxialForce);
    readInto(s.M, InputField::Moment);
    s.grade = concreteGrade(concreteIndex);
    s.steelKind = steelKindOf(steelIndex);
    // The formulas are those of a column in compression: a tension or zero force would
    // give a capacity "found" for a member they do not describe.
    if (s.valid && !(s.N > 0.0)) {
        port.rejectValue(InputField::AxialForce, text::kForceNotPositive);
        s.valid = false;
    }
    return s.valid;
}

namespace {

// The strengths before the search: fc, then fa with t = 0 (custom fields read through
// the port). False when a custom field was not a real number.
bool lookUpStrengths(DesignState& s, FieldPort& port)
{
    s.t = 0;
    auto customRead = [&s, &port](InputField field) {
        return [&s, &port, field] { return readReal(s, field, port.fieldText(field), port); };
    };
    if (auto fc = concreteStrength(s.grade, customRead(InputField::ConcreteStrength)))
        s.fc = *fc;
    if (!s.valid)
        return false;
    if (auto fa = steelStrength(s.steelKind, s.t, customRead(InputField::SteelStrength)))
        s.fa = *fa;
    return s.valid;
}

}  // namespace

CalculationOutcome designFromInputs(DesignState& s, FieldPort& port, TrialObserver* observer)
{
    if (!lookUpStrengths(s, port))
        return CalculationOutcome::StoppedOnText;
    return searchThickness(s, observer);
}

std::optional<CheckOutcome> checkFromInputs(DesignState& s, FieldPort& port, std::int32_t t)
{
    if (!lookUpStrengths(s, port))
        return std::nullopt;
    return checkThickness(s, t);
}

CalculationOutcome calculate(DesignState& s, FieldPort& port, int concreteIndex, int steelIndex,
                             TrialObserver* observer)
{
    if (!readInputs(s, port, concreteIndex, steelIndex))
        return CalculationOutcome::StoppedOnText;
    return designFromInputs(s, port, observer);
}

std::string thicknessText(std::int32_t t) { return std::to_string(t) + "mm"; }

}  // namespace valdrin
