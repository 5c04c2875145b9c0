/*
 * Runs the thickness search and the single-thickness check of a steel tube column against a fake
 * window, and compares the design record, the logged trials and the result texts with worked
 * values. Fixture tests feed field texts through run() or failureOf(), which call calculate() on
 * one shared record; a few set up or copy a record and call searchThickness(), evaluateTrial() or
 * checkFromInputs() directly. The record persists between runs within a test, so many tests
 * calculate once for a baseline and then examine what a stopped or failing run leaves behind.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "codes/cecs28_90/rules/calculation.h"
#include "codes/cecs28_90/rules/column_design.h"
#include "codes/cecs28_90/rules/result_lines.h"
#include "failure/failure.h"
#include "support/design_record.h"

using namespace valdrin;

namespace {

using Inputs = valdrin::testing_support::ColumnInputs;

// Stands in for the main window: field texts, rejected reads, and the enabled state of
// the custom fields (a rejected read of a disabled field cannot take the focus).
struct FakeWindow : FieldPort {
    Inputs in;
    // Neither this list nor refused is cleared by run(), so entries pile up over the runs of a
    // test; a test that expects exactly one entry must start from an empty list.
    std::vector<std::pair<InputField, std::size_t>> rejected;
    std::string fieldText(InputField f) override { return valdrin::testing_support::fieldTextOf(in, f); }
    void rejectText(InputField f, std::size_t position) override
    {
        // Recorded before the throw below, so the rejection stays visible even when the field
        // cannot take the focus.
        rejected.emplace_back(f, position);
        // Index 7 of the concrete box and index 3 of the steel box are the custom entries; with
        // any other index, -1 included, the matching strength field counts as disabled.
        const bool disabled = (f == InputField::ConcreteStrength && in.concrete != 7) ||
                              (f == InputField::SteelStrength && in.steel != 3);
        if (disabled)
            throw Failure(FailureKind::CannotFocus);
    }
    std::vector<std::pair<InputField, std::string>> refused;
    void rejectValue(InputField f, const char* warning) override { refused.emplace_back(f, warning); }
};

struct TrialLog : TrialObserver {
    std::vector<DesignState> trials;
    // The reference points at a record the search goes on changing; push_back copies it, so each
    // element keeps the values of its own pass.
    void trialEvaluated(const DesignState& s) override { trials.push_back(s); }
};

class Calculation : public testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so the record starts with t = 0 there, but it
    // carries over from one run() to the next inside a test.
    DesignState state;
    FakeWindow window;
    TrialLog log;

    CalculationOutcome run(const Inputs& in)
    {
        window.in = in;
        log.trials.clear();
        return calculate(state, window, in.concrete, in.steel, &log);
    }
    // The failure's message, or "" when the calculation did not throw.
    std::string failureOf(const Inputs& in)
    {
        // Fields stored before the throw stay in state, which lets callers inspect how far the
        // calculation came. Exceptions of other types pass through and fail the test.
        try {
            run(in);
        } catch (const Failure& f) {
            return f.what();
        }
        return "";
    }
};

TEST_F(Calculation, InitialInputsFind44mm)
{
    ASSERT_EQ(run({}), CalculationOutcome::Found);
    EXPECT_EQ(state.t, 44);
    EXPECT_EQ(state.Le, 4500.0);
    EXPECT_EQ(state.fc, 15.0);
    EXPECT_EQ(state.fa, 190.0);
    EXPECT_EQ(state.rc, 206.0);
    EXPECT_EQ(state.e0, 200.0);
    EXPECT_EQ(state.grade, 30);
    EXPECT_EQ(state.steelKind, 1);
    EXPECT_TRUE(state.valid);
    // Both factors follow from the ratios: Le/d = 4500/500 = 9 gives 1 - 0.115 * sqrt(9 - 4) =
    // 0.742852, and e0/rc = 200/206 gives 1 / (1 + 1.85 * 0.970874) = 0.357639.
    EXPECT_NEAR(state.phil, 0.742852, 5e-7);
    EXPECT_NEAR(state.phie, 0.357639, 5e-7);
    // With rc = 250 - 44 = 206, Aa = pi * (250^2 - 206^2) = 63032.9 and Ac = pi * 206^2 =
    // 133316.6. Then theta = 63032.9 * 190 / (133316.6 * 15) = 5.98888, N0 = Ac * fc * (1 +
    // sqrt(theta) + theta) = 18869.83 kN, and N0 * phil * phie = 5013.20 kN.
    EXPECT_NEAR(state.Aa, 63032.9, 0.05);
    EXPECT_NEAR(state.Ac, 133316.6, 0.05);
    EXPECT_NEAR(state.theta, 5.98888, 5e-6);
    EXPECT_NEAR(state.N0, 18869.83, 0.005);
    EXPECT_NEAR(state.Nu, 5013.20, 0.005);
    EXPECT_EQ(thicknessText(state.t), "44mm");

    std::vector<std::string> lines;
    for (const auto& line : resultLines(state))
        lines.push_back(withGreek(line));
    const std::vector<std::string> expected = {
        "Nu=5013.2kN", "No=18869.8kN",  "θ=5.9889",  "Ac=133316.6mm2", "Aa=63032.9mm2",
        "φl=0.7429",   "φe=0.3576",     "eo=200.0mm", "rc=206.0mm",     "fa=190.0N/mm2",
        "fc=15.0N/mm2", "d/t=11.4",     "含钢率:32.1024%", "钢管重:2.2266t"};
    EXPECT_EQ(lines, expected);
}

TEST_F(Calculation, CapacityDropsWhereTheSteelGroupChanges)
{
    run({});
    ASSERT_EQ(log.trials.size(), 44u);
    // The steel strength falls from 215 to 200 above 20 mm and to 190 above 40 mm, so one more
    // millimetre costs about 82 kN at 21 mm and 133 kN at 41 mm. Capacity therefore does not grow
    // steadily with thickness, and a search that skipped or bisected thicknesses could miss the
    // first sufficient one.
    const std::pair<int, double> expected[] = {{20, 3701.19}, {21, 3619.10}, {40, 4986.81}, {41, 4853.46}};
    for (auto [t, nu] : expected) {
        // Trials start at 1 mm and go up by 1 mm, so thickness t sits at index t - 1.
        EXPECT_EQ(log.trials[t - 1].t, t);
        EXPECT_NEAR(log.trials[t - 1].Nu, nu, 0.005) << t;
    }
    EXPECT_EQ(log.trials[20].fa, 200.0);
    EXPECT_EQ(log.trials[40].fa, 190.0);
}

struct OutcomeCase {
    const char* name;
    Inputs in;
    CalculationOutcome outcome;
    int t;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of its
// type; without it a failing case is printed as raw bytes.
void PrintTo(const OutcomeCase& c, std::ostream* os) { *os << c.name; }

class CalculationOutcomes : public Calculation, public testing::WithParamInterface<OutcomeCase> {};

TEST_P(CalculationOutcomes, EndsAtTheExpectedThickness)
{
    EXPECT_EQ(run(GetParam().in), GetParam().outcome);
    EXPECT_EQ(state.t, GetParam().t);
}

// Takes a plain function pointer, so the lambdas passed in may not capture anything. Fields they
// leave alone keep the defaults of Inputs.
Inputs with(void (*change)(Inputs&))
{
    Inputs in;
    change(in);
    return in;
}

// The thickness shows where the search ended, not just whether it succeeded. CustomSteel215 keeps
// 215 at all thicknesses and so is found at 36 mm, not 44. VerySlender has Le/d = 90, where 1 -
// 0.115 * sqrt(86) is about -0.07, so no capacity is positive before the radius runs out at 250
// mm. A diameter of -500 or 2 has no inner radius left even at 1 mm. The 0 of BadText is simply
// the value of a fresh record.
INSTANTIATE_TEST_SUITE_P(
    Cases, CalculationOutcomes,
    testing::Values(
        OutcomeCase{"Steel16Mn", with([](Inputs& i) { i.steel = 1; }), CalculationOutcome::Found, 23},
        OutcomeCase{"Steel15MnV", with([](Inputs& i) { i.steel = 2; }), CalculationOutcome::Found, 20},
        OutcomeCase{"CustomSteel215", with([](Inputs& i) { i.steel = 3; }), CalculationOutcome::Found, 36},
        OutcomeCase{"CustomConcrete15", with([](Inputs& i) { i.concrete = 7; }), CalculationOutcome::Found, 44},
        OutcomeCase{"NoMoment", with([](Inputs& i) { i.M = "0"; }), CalculationOutcome::Found, 6},
        OutcomeCase{"ShortColumn", with([](Inputs& i) { i.Le = "1.9"; }), CalculationOutcome::Found, 23},
        OutcomeCase{"NegativeDiameterHasNoTrial", with([](Inputs& i) { i.d = "-500"; }),
                    CalculationOutcome::Insufficient, 1},
        OutcomeCase{"SmallTube", with([](Inputs& i) { i.d = "100"; i.Le = "4"; i.N = "500"; i.M = "10"; }),
                    CalculationOutcome::Insufficient, 50},
        OutcomeCase{"VerySlender", with([](Inputs& i) { i.Le = "45"; }), CalculationOutcome::Insufficient, 250},
        OutcomeCase{"NoTrialBelowTwoMillimetres",
                    with([](Inputs& i) { i.d = "2"; i.Le = "0.008"; i.N = "1"; i.M = "0"; }),
                    CalculationOutcome::Insufficient, 1},
        OutcomeCase{"InfiniteLength", with([](Inputs& i) { i.Le = "1e5120"; }), CalculationOutcome::Insufficient, 250},
        OutcomeCase{"InfiniteForce", with([](Inputs& i) { i.N = "1e9999"; }), CalculationOutcome::Insufficient, 250},
        OutcomeCase{"InfiniteMoment", with([](Inputs& i) { i.M = "1e5120"; }), CalculationOutcome::Insufficient, 250},
        OutcomeCase{"BadText", with([](Inputs& i) { i.N = "5,000"; }), CalculationOutcome::StoppedOnText, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Calculation, InsufficientSectionKeepsTheLastEvaluatedTrial)
{
    run({.d = "100", .Le = "4", .N = "500", .M = "10"});
    ASSERT_EQ(log.trials.size(), 49u);
    double best = 0;
    int bestT = 0;
    for (const auto& trial : log.trials)
        if (trial.Nu > best) {
            best = trial.Nu;
            bestT = trial.t;
        }
    // The peak is the last thickness of the strongest steel group; after the drop at 21 mm the
    // capacity never gets back above it, and even the peak is far below the 500 kN required.
    EXPECT_EQ(bestT, 20);
    EXPECT_NEAR(best, 185.6, 0.05);
    // The step to 50 mm stores t and rc = 50 - 50 = 0 and then stops, so the record pairs them
    // with Nu and Aa from 49 mm. The printed d/t is accordingly 100/50 = 2.0.
    EXPECT_EQ(state.rc, 0.0);
    EXPECT_EQ(state.Nu, log.trials.back().Nu);
    EXPECT_EQ(state.Aa, log.trials.back().Aa);
    const auto lines = resultLines(state);
    EXPECT_EQ(lines[8].text, "rc=0.0mm");
    EXPECT_EQ(lines[11].text, "d/t=2.0");
}

TEST_F(Calculation, NoTrialLeavesTheEarlierResults)
{
    run({});
    const DesignState before = state;
    // The radius is 1 mm, so rc is 0 at the first thickness. Le/d = 8/2 = 4 still sets phil to 1,
    // and the steel lookup still puts fa back from 190 to 215, because both come before the search
    // gives up on the radius.
    run({.d = "2", .Le = "0.008", .N = "1", .M = "0"});
    EXPECT_TRUE(log.trials.empty());
    EXPECT_EQ(state.phil, 1.0);
    EXPECT_EQ(state.rc, 0.0);
    EXPECT_EQ(state.fa, 215.0);
    for (auto field : {&DesignState::Nu, &DesignState::N0, &DesignState::theta, &DesignState::Ac,
                       &DesignState::Aa, &DesignState::phie})
        EXPECT_EQ(state.*field, before.*field);
}

TEST_F(Calculation, InfiniteMomentMakesEveryEccentricityFactorZero)
{
    run({.M = "1e5120"});
    ASSERT_FALSE(log.trials.empty());
    for (const auto& trial : log.trials)
        EXPECT_EQ(trial.phie, 0.0);
}

TEST_F(Calculation, WorstCaseSearchEvaluatesEveryThicknessBelowTheRadius)
{
    EXPECT_EQ(run({.d = "1e6", .Le = "1e4", .N = "1e20", .M = "0"}), CalculationOutcome::Insufficient);
    EXPECT_EQ(log.trials.size(), 499999u);
    EXPECT_EQ(state.t, 500000);
    EXPECT_EQ(state.rc, 0.0);
}

TEST_F(Calculation, SearchStopsAtTheLargestThicknessTheIntegerHolds)
{
    // The search continues from the t it is given, starting at t + 1, so this record leaves
    // exactly three thicknesses up to INT_MAX. Adding one more would overflow a signed integer.
    state = {.d = 1e12, .Le = 1e10, .N = 1e300, .M = 0, .fc = 15, .fa = 215, .t = INT_MAX - 3, .steelKind = 1,
             .valid = true};
    EXPECT_EQ(searchThickness(state, &log), CalculationOutcome::Insufficient);
    EXPECT_EQ(log.trials.size(), 3u);
    EXPECT_EQ(state.t, INT_MAX);
    // A positive inner radius shows that the integer limit, not the geometry, ended the search.
    EXPECT_GT(state.rc, 0.0);
}

TEST_F(Calculation, StopOnNumericTextKeepsEarlierResultsButFollowsTheBoxes)
{
    run({});
    const DesignState before = state;
    // Positions count from 1, so the lone "x" is rejected at 1. The record then mixes two
    // calculations: the new d, Le and box choices beside the old t, fa and Nu, with valid cleared
    // to mark it.
    EXPECT_EQ(run({.d = "600", .N = "x", .concrete = 2, .steel = 1}), CalculationOutcome::StoppedOnText);
    ASSERT_EQ(window.rejected.size(), 1u);
    EXPECT_EQ(window.rejected[0], std::make_pair(InputField::AxialForce, std::size_t{1}));
    EXPECT_FALSE(state.valid);
    EXPECT_EQ(state.d, 600.0);
    EXPECT_EQ(state.Le, 4.5);  // metres again
    EXPECT_EQ(state.grade, 40);
    EXPECT_EQ(state.steelKind, 2);
    EXPECT_EQ(state.t, before.t);
    EXPECT_EQ(state.fa, before.fa);
    EXPECT_EQ(state.Nu, before.Nu);
}

TEST_F(Calculation, OnlyTheFirstBadFieldIsExamined)
{
    // If N were read after the bad diameter, 1e400 would throw Overflow out of run() and fail the
    // test.
    run({.d = "a", .N = "1e400"});
    ASSERT_EQ(window.rejected.size(), 1u);
    EXPECT_EQ(window.rejected[0].first, InputField::Diameter);
}

TEST_F(Calculation, InvalidCustomStrengthStopsWithThicknessZero)
{
    run({});
    const double faBefore = state.fa;
    // The four numeric fields are good here, so the calculation gets further than with a bad N: t
    // is already reset to 0 when the custom strength is read, but fa is not yet looked up. In
    // "1..5" the offending second dot is the third character.
    EXPECT_EQ(run({.fc = "1..5", .concrete = 7}), CalculationOutcome::StoppedOnText);
    EXPECT_EQ(state.t, 0);
    EXPECT_EQ(state.fa, faBefore);
    ASSERT_EQ(window.rejected.size(), 1u);
    EXPECT_EQ(window.rejected[0], std::make_pair(InputField::ConcreteStrength, std::size_t{3}));
}

TEST_F(Calculation, TypedConcreteTextReadsTheDisabledStrengthField)
{
    // Grades go up by 5 from 30 at index 0 (index 2 gives 40), so index -1 yields 25, while fc
    // comes from the text field.
    EXPECT_EQ(run({.fc = "17.5", .concrete = -1}), CalculationOutcome::Found);
    EXPECT_EQ(state.grade, 25);
    EXPECT_EQ(state.fc, 17.5);
    EXPECT_EQ(failureOf({.fc = "abc", .concrete = -1}), failureText(FailureKind::CannotFocus));
    // The exception leaves the calculation before valid is cleared, unlike an ordinary stop on
    // text, so the flag of the previous run remains.
    EXPECT_TRUE(state.valid);
}

TEST_F(Calculation, OverflowingReadKeepsLaterFieldsAndValid)
{
    run({});
    const DesignState before = state;
    // Fields are read and stored in turn: d arrives, Le throws, and "bad" is never looked at.
    // 1e400 fits an 80-bit long double but not a double, hence Overflow; 1e5120, used elsewhere,
    // exceeds both and is taken as infinite instead.
    EXPECT_EQ(failureOf({.d = "600", .Le = "1e400", .N = "bad"}), failureText(FailureKind::Overflow));
    EXPECT_TRUE(window.rejected.empty());
    EXPECT_TRUE(state.valid);
    EXPECT_EQ(state.d, 600.0);
    EXPECT_EQ(state.Le, before.Le);
    EXPECT_EQ(state.N, before.N);
}

TEST_F(Calculation, RepeatedAndRecoveredCalculationsLeaveIdenticalRecords)
{
    run({});
    const DesignState first = state;
    run({});
    EXPECT_EQ(state, first);
    // The failing run leaves a partly overwritten record, which the next good run must replace
    // completely.
    EXPECT_EQ(failureOf({.d = "0"}), failureText(FailureKind::DivisionByZero));
    run({});
    EXPECT_EQ(state, first);
}

// The sign of a moment is only its direction: a negative moment designs the column
// exactly as its magnitude does, also where the signed eccentricity once made the
// eccentricity factor divide by zero (d 76, M -20) or exceed 1.
TEST_F(Calculation, NegativeMomentDesignsAsItsMagnitude)
{
    const std::pair<Inputs, Inputs> pairs[] = {
        {{.M = "-1000"}, {.M = "1000"}},
        {{.d = "300", .Le = "3.3", .N = "900", .M = "-50"}, {.d = "300", .Le = "3.3", .N = "900", .M = "50"}},
        {{.d = "76", .N = "1000", .M = "-20"}, {.d = "76", .N = "1000", .M = "20"}},
    };
    for (const auto& [negative, positive] : pairs) {
        const CalculationOutcome outcome = run(positive);
        DesignState expected = state;
        EXPECT_EQ(run(negative), outcome);
        // The record keeps M as typed, so its sign is the only permitted difference between the
        // two designs.
        expected.M = -expected.M;
        EXPECT_EQ(state, expected) << negative.M;
        EXPECT_LE(state.phie, 1.0);
    }
    run({.d = "300", .Le = "3.3", .N = "900", .M = "-50"});
    EXPECT_EQ(state.t, 3);  // not the 1 mm a signed eccentricity "found"
}

// A short column (Le/d <= 4) takes the slenderness factor 1; at Le/d = 4 the formula of
// the longer column gives 1 as well, so the two meet.
TEST_F(Calculation, ShortColumnsTakeSlendernessFactorOne)
{
    for (const char* Le : {"2", "1.9", "0.5", "0"}) {
        run({.Le = Le});
        EXPECT_EQ(state.phil, 1.0) << Le;
    }
    // Le/d is 4.0000002, so the factor is about 1 - 0.115 * sqrt(2e-7) = 0.99995: below 1, but
    // with no jump at the limit.
    run({.Le = "2.0000001"});
    EXPECT_LT(state.phil, 1.0);
}

// An axial force that is not a compression is refused at its field like a bad text:
// nothing after the four reads runs.
TEST_F(Calculation, ForceThatIsNotACompressionIsRefused)
{
    // Negative zero compares equal to zero and so is refused too, as is the tiniest negative
    // force.
    for (const char* N : {"0", "-5000", "-0", "-1e-300"}) {
        window.refused.clear();
        EXPECT_EQ(run({.N = N, .M = "0"}), CalculationOutcome::StoppedOnText) << N;
        ASSERT_EQ(window.refused.size(), 1u);
        EXPECT_EQ(window.refused[0].first, InputField::AxialForce);
        EXPECT_EQ(window.refused[0].second, "轴向压力N应大于零!");
        EXPECT_FALSE(state.valid);
        EXPECT_EQ(state.t, 0);
    }
    window.refused.clear();
    EXPECT_EQ(run({.N = "bad", .M = "0"}), CalculationOutcome::StoppedOnText);
    EXPECT_TRUE(window.refused.empty());  // the bad text is reported, not the value
}

// Each arithmetic failure stores nothing at the failing operation: exactly the listed
// fields differ from the record of the calculation before.
struct FailureCase {
    const char* name;
    Inputs in;
    std::string message;
    std::set<std::string> stored;
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

// Compares bytes instead of using ==, so 0.0 and -0.0 count as different and an unchanged NaN as
// equal. Only the fields listed below are watched; a field added to DesignState needs its own
// entry here.
std::set<std::string> changedFields(const DesignState& a, const DesignState& b)
{
    std::set<std::string> out;
#define VALDRIN_COMPARE(f) \
    if (!(std::memcmp(&a.f, &b.f, sizeof a.f) == 0)) out.insert(#f);
    VALDRIN_COMPARE(d) VALDRIN_COMPARE(Le) VALDRIN_COMPARE(N) VALDRIN_COMPARE(M) VALDRIN_COMPARE(fc)
    VALDRIN_COMPARE(fa) VALDRIN_COMPARE(t) VALDRIN_COMPARE(grade) VALDRIN_COMPARE(steelKind)
    VALDRIN_COMPARE(valid) VALDRIN_COMPARE(Nu) VALDRIN_COMPARE(N0) VALDRIN_COMPARE(theta) VALDRIN_COMPARE(Ac)
    VALDRIN_COMPARE(Aa) VALDRIN_COMPARE(phil) VALDRIN_COMPARE(phie) VALDRIN_COMPARE(e0) VALDRIN_COMPARE(rc)
#undef VALDRIN_COMPARE
    return out;
}

class CalculationFailures : public Calculation, public testing::WithParamInterface<FailureCase> {};

TEST_P(CalculationFailures, ReportsAndStoresOnlyWhatCameBefore)
{
    // A baseline whose every stored value differs from what the failing run would store.
    ASSERT_EQ(run({.d = "600", .Le = "5", .N = "11000", .M = "600"}), CalculationOutcome::Found);
    ASSERT_GT(state.t, 20);  // fa 200: the first lookup of the failing run (215) changes it
    const DesignState before = state;
    EXPECT_EQ(failureOf(GetParam().in), GetParam().message);
    EXPECT_EQ(changedFields(before, state), GetParam().stored);
    EXPECT_TRUE(state.valid);
}

// Fields that differ from the baseline in all the failing cases. The grade and steel kind are
// absent because the baseline uses the default boxes as well; cases that choose a custom entry add
// them.
const std::set<std::string> kReads = {"d", "Le", "N", "M", "t", "fa"};
std::set<std::string> plus(std::set<std::string> s, std::initializer_list<const char*> more)
{
    s.insert(more.begin(), more.end());
    return s;
}

// The stored set tells which operation failed. Le = 1e306 m overflows when multiplied by 1000,
// before phil. Zero concrete strength divides by zero in theta, and if fa is zero too, 0/0 is
// invalid instead. A negative strength gives a negative theta, which is stored, and its square
// root then fails before N0. With d = 1e155 the squared inner radius, about 2.5e309, exceeds a
// double, so Aa is the last value stored.
INSTANTIATE_TEST_SUITE_P(
    Table, CalculationFailures,
    testing::Values(
        FailureCase{"LengthConversionOverflows", {.Le = "1e306"}, failureText(FailureKind::Overflow), kReads},
        FailureCase{"ZeroDiameter", {.d = "0"}, failureText(FailureKind::DivisionByZero), kReads},
        FailureCase{"ZeroDiameterAndLength", {.d = "0", .Le = "0"}, failureText(FailureKind::InvalidOperation), kReads},
        FailureCase{"InfiniteDiameter", {.d = "1e5120"}, failureText(FailureKind::InvalidOperation),
                    plus(kReads, {"phil", "e0", "rc", "phie", "Aa", "Ac"})},
        FailureCase{"EccentricityBeyondDoubles", {.N = "1e-10", .M = "1e306"}, failureText(FailureKind::Overflow),
                    plus(kReads, {"phil"})},
        FailureCase{"ZeroConcreteStrength", {.fc = "0", .concrete = 7}, failureText(FailureKind::DivisionByZero),
                    plus(kReads, {"grade", "fc", "phil", "e0", "rc", "phie", "Aa", "Ac"})},
        FailureCase{"ZeroStrengths", {.fc = "0", .fa = "0", .concrete = 7, .steel = 3},
                    failureText(FailureKind::InvalidOperation),
                    plus(kReads, {"grade", "steelKind", "fc", "phil", "e0", "rc", "phie", "Aa", "Ac"})},
        FailureCase{"NegativeSteelStrength", {.fa = "-215", .steel = 3}, failureText(FailureKind::InvalidOperation),
                    plus(kReads, {"steelKind", "phil", "e0", "rc", "phie", "Aa", "Ac", "theta"})},
        FailureCase{"NegativeConcreteStrength", {.fc = "-15", .concrete = 7}, failureText(FailureKind::InvalidOperation),
                    plus(kReads, {"grade", "fc", "phil", "e0", "rc", "phie", "Aa", "Ac", "theta"})},
        FailureCase{"CoreAreaBeyondDoubles", {.d = "1e155", .Le = "1e153"}, failureText(FailureKind::Overflow),
                    plus(kReads, {"phil", "e0", "rc", "phie", "Aa"})}),
    [](const auto& info) { return std::string(info.param.name); });

// One pass offered on its own is the search's pass: replayed on the final record at each
// thickness the search tried, it leaves exactly the record the search had there.
struct ReplayCase {
    const char* name;
    Inputs in;
};

void PrintTo(const ReplayCase& c, std::ostream* os) { *os << c.name; }

class TrialReplay : public Calculation, public testing::WithParamInterface<ReplayCase> {};

// The final record holds results of another thickness, so equality shows that a pass depends on
// the inputs alone and overwrites whatever an earlier pass left.
TEST_P(TrialReplay, EveryTrialOfTheSearchComesOutIdentical)
{
    run(GetParam().in);
    ASSERT_FALSE(log.trials.empty());
    for (const DesignState& trial : log.trials) {
        DesignState replay = state;
        EXPECT_TRUE(evaluateTrial(replay, trial.t));
        EXPECT_EQ(replay, trial) << "t = " << trial.t;
    }
}

// FarEccentricity reaches the second phie formula: e0 = 4000/3000 m = 1333 mm, which is over 5
// times the largest possible rc and so beyond the limit of 1.55.
INSTANTIATE_TEST_SUITE_P(
    Cases, TrialReplay,
    testing::Values(ReplayCase{"InitialInputs", {}},
                    ReplayCase{"CustomSteel", with([](Inputs& i) { i.steel = 3; i.fa = "233.5"; })},
                    ReplayCase{"UnselectedSteel", with([](Inputs& i) { i.steel = -1; i.fa = "250"; })},
                    ReplayCase{"FarEccentricity", with([](Inputs& i) { i.M = "4000"; i.N = "3000"; })},
                    ReplayCase{"NegativeEccentricity", with([](Inputs& i) { i.M = "-100"; })},
                    ReplayCase{"SmallTube", with([](Inputs& i) { i.d = "100"; i.Le = "4"; i.N = "500"; i.M = "10"; })},
                    ReplayCase{"InfiniteLength", with([](Inputs& i) { i.Le = "1e5120"; })}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Calculation, ReplayedPassEndsTheSearchWhereTheRadiusRunsOut)
{
    run({.d = "100", .Le = "4", .N = "500", .M = "10"});
    DesignState replay = state;
    // A deliberately wrong t: the equality below then proves that the pass stores its own
    // thickness even when it returns false.
    replay.t = 7;
    EXPECT_FALSE(evaluateTrial(replay, 50));
    EXPECT_EQ(replay, state);
}

TEST_F(Calculation, ReplayedFailingPassFailsAndStoresAlike)
{
    EXPECT_EQ(failureOf({.fc = "0", .concrete = 7}), failureText(FailureKind::DivisionByZero));
    DesignState replay = state;
    // Impossible values in the fields the pass must store before it fails; if it skipped one, the
    // comparison at the end would show the -1.
    replay.Ac = replay.Aa = replay.phie = -1.0;
    try {
        evaluateTrial(replay, state.t);
        ADD_FAILURE() << "the pass did not fail";
    } catch (const Failure& f) {
        EXPECT_EQ(f.kind(), FailureKind::DivisionByZero);
    }
    EXPECT_EQ(replay, state);
}

TEST_F(Calculation, RatiosOfTheFormulasInExtendedPrecision)
{
    run({});
    EXPECT_EQ(lengthToDiameter(state), 9.0L);
    EXPECT_EQ(eccentricityRatio(state), 200.0L / 206.0L);
    // Rounding the quotient to double changes it, so the ratio has to stay in long double. This
    // needs a platform whose long double is wider than double.
    EXPECT_NE(eccentricityRatio(state), static_cast<long double>(200.0 / 206.0));
    // The limit itself belongs to the first formula; the next representable value above it already
    // takes the second.
    EXPECT_TRUE(takesFirstPhieFormula(1.55L));
    EXPECT_FALSE(takesFirstPhieFormula(std::nextafter(1.55L, 2.0L)));
    state.d = 0;
    EXPECT_THROW(lengthToDiameter(state), Failure);
}

TEST(ColumnDesign, ResultsKeepTheLastCalculationPastTheNumericFields)
{
    ColumnDesign design;
    FakeWindow window;
    design.calculate(window, 0, 0);
    const DesignState shown = design.resultsState();
    EXPECT_EQ(shown, design.state());

    window.in.N = "oops";
    design.calculate(window, 0, 0);
    EXPECT_EQ(design.resultsState(), shown);
    EXPECT_NE(design.state(), shown);  // Le is back in metres there

    window.in = {.d = "0"};
    // The bad value passes the numeric reads and fails later, so resultsState() follows the partly
    // updated record instead of holding the earlier one, and Le is already in millimetres.
    EXPECT_THROW(design.calculate(window, 0, 0), Failure);
    EXPECT_EQ(design.resultsState(), design.state());
    EXPECT_EQ(design.resultsState().Le, 4500.0);
}

}  // namespace

// Checking one thickness gives the very record the search holds after its pass at that
// thickness, for every thickness below the outer radius and each steel's groups.
TEST_F(Calculation, CheckingAThicknessEqualsTheSearchsTrialThere)
{
    for (int steel : {0, 1, 2, 3}) {
        Inputs in;
        in.steel = steel;
        in.N = "1e20";  // the search evaluates every thickness below the radius
        run(in);
        ASSERT_EQ(log.trials.size(), 249u) << steel;
        for (const DesignState& trial : log.trials) {
            // A fresh record for each thickness, so nothing from a previous check can make the
            // comparison succeed.
            DesignState checked;
            window.in = in;
            ASSERT_TRUE(readInputs(checked, window, in.concrete, in.steel));
            ASSERT_EQ(checkFromInputs(checked, window, trial.t), CheckOutcome::NotEnough) << trial.t;
            EXPECT_EQ(checked, trial) << "steel " << steel << ", t " << trial.t;
        }
    }
}

TEST_F(Calculation, CheckingTheInitialInputs)
{
    // Resets the record and reads the inputs again before each check, keeping the three checks
    // independent. EXPECT_TRUE is needed because ASSERT_TRUE cannot be used in a function that
    // returns a value.
    auto check = [this](std::int32_t t) {
        state = {};
        window.in = {};
        EXPECT_TRUE(readInputs(state, window, 0, 0));
        return checkFromInputs(state, window, t);
    };
    EXPECT_EQ(check(43), CheckOutcome::NotEnough);
    EXPECT_NEAR(state.Nu, 4961.07, 0.005);
    EXPECT_EQ(check(44), CheckOutcome::Enough);
    EXPECT_NEAR(state.Nu, 5013.20, 0.005);
    // At 250 mm the inner radius is 250 - 250 = 0, so the check reports the geometry instead of
    // comparing capacities, yet still stores t and rc.
    EXPECT_EQ(check(250), CheckOutcome::BeyondRadius);
    EXPECT_EQ(state.rc, 0.0);
    EXPECT_EQ(state.t, 250);
}
