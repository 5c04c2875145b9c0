#include "calculation.h"

#include <limits>

#include "extended.h"
#include "strengths.h"

namespace valdrin {

namespace {
const Ext kPi = 3.14159265358979323846264338327950288L;
const Ext kPhilSlope = 0.115L;
const Ext kPhieLimit = 1.55L;
const Ext kPhieFactor = 1.85L;
const Ext kPhieFar = 0.4L;
const Ext kKilo = 0.001L;
}  // namespace

CalculationOutcome searchThickness(DesignState& s, TrialObserver* observer)
{
    const double customSteel = s.fa;
    store(s.Le, Ext(1000) * s.Le);
    store(s.phil, Ext(1) - (sqrt((Ext(s.Le) / s.d) - Ext(4)) * kPhilSlope));
    store(s.e0, (Ext(1000) * s.M) / s.N);

    for (;;) {
        if (s.t == std::numeric_limits<std::int32_t>::max())
            return CalculationOutcome::Insufficient;
        s.t = s.t + 1;
        store(s.rc, (Ext(0.5) * s.d) - Ext(s.t));
        if (!(s.rc > 0.0))
            return CalculationOutcome::Insufficient;

        s.fa = steelTableStrength(s.steelKind, s.t).value_or(customSteel);
        const Ext ratio = Ext(s.e0) / s.rc;
        if (ratio <= kPhieLimit)
            store(s.phie, Ext(1) / (((kPhieFactor * s.e0) / s.rc) + Ext(1)));
        else
            store(s.phie, (kPhieFar * s.rc) / s.e0);
        store(s.Aa, ((Ext(s.d) - Ext(s.t)) * kPi) * Ext(s.t));
        store(s.Ac, (kPi * s.rc) * s.rc);
        store(s.theta, (Ext(s.fa) * s.Aa) / (Ext(s.fc) * s.Ac));
        store(s.N0, ((sqrt(Ext(s.theta)) + Ext(1)) + s.theta) * ((kKilo * s.fc) * s.Ac));
        store(s.Nu, (Ext(s.phil) * s.phie) * s.N0);
        if (observer)
            observer->trialEvaluated(s);
        if (s.Nu >= s.N)
            return CalculationOutcome::Found;
    }
}

bool readInputs(DesignState& s, FieldPort& port, int concreteIndex, int steelIndex)
{
    s.valid = true;
    auto readInto = [&](double& member, InputField field) {
        if (auto v = readReal(s, field, port.fieldText(field), port))
            member = *v;
    };
    readInto(s.d, InputField::DEdit);
    readInto(s.Le, InputField::LeEdit);
    readInto(s.N, InputField::NEdit);
    readInto(s.M, InputField::MEdit);
    s.grade = concreteGrade(concreteIndex);
    s.steelKind = steelKindOf(steelIndex);
    return s.valid;
}

CalculationOutcome designFromInputs(DesignState& s, FieldPort& port, TrialObserver* observer)
{
    s.t = 0;
    auto customRead = [&s, &port](InputField field) {
        return [&s, &port, field] { return readReal(s, field, port.fieldText(field), port); };
    };
    if (auto fc = concreteStrength(s.grade, customRead(InputField::fcEdit)))
        s.fc = *fc;
    if (!s.valid)
        return CalculationOutcome::StoppedOnText;
    if (auto fa = steelStrength(s.steelKind, s.t, customRead(InputField::faEdit)))
        s.fa = *fa;
    if (!s.valid)
        return CalculationOutcome::StoppedOnText;
    return searchThickness(s, observer);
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
