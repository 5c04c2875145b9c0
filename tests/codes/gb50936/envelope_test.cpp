// The N–M envelope of the GB 50936 rules at one thickness: it passes through the
// design trial's capacity on the design ray, starts at the axial capacity, shows both
// sides of the formula bounds, and keeps φl φe ≤ φ0 near e0 = 0.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "codes/gb50936/rules/envelope.h"
#include "codes/gb50936/rules/trial.h"
#include "columns.h"

using namespace valdrin::gb50936;
using gb50936_columns::kHandCheck;

namespace {

TEST(Envelope, PassesThroughTheDesignTrial)
{
    const NmEnvelope env = nmEnvelope(kHandCheck, 35);
    const TrialRecord design = evaluateTrial(kHandCheck, 35);
    EXPECT_EQ(env.t, 35);
    EXPECT_EQ(env.onDesignRay.e0, design.e0);
    EXPECT_EQ(env.onDesignRay.N, design.Nu);
    EXPECT_EQ(env.utilisation, design.utilisation);
    EXPECT_NEAR(env.onDesignRay.M, design.Nu * 0.2, 1e-9);
    EXPECT_TRUE(std::find(env.points.begin(), env.points.end(), env.onDesignRay) != env.points.end());

    // e0 = 0: the axially loaded column (k = 1, φe = 1), N = φ0 N0.
    const EnvelopePoint& first = env.points.front();
    EXPECT_EQ(first.e0, 0.0);
    EXPECT_EQ(first.M, 0.0);
    EXPECT_EQ(first.kCase, LengthFactorCase::Axial);
    EXPECT_EQ(first.N, static_cast<double>(static_cast<long double>(design.phi0.phil) * design.shortColumn.N0));
}

TEST(Envelope, OrderedByEccentricityAndBothSidesOfTheBounds)
{
    ColumnInput sway = kHandCheck;
    sway.sway = true;
    sway.M1 = 0;
    const NmEnvelope env = nmEnvelope(sway, 35, 4.0, 20);
    const double rc = evaluateTrial(sway, 35).rc;
    int nearToFar = 0, swayNearToFar = 0;
    for (std::size_t i = 1; i < env.points.size(); ++i) {
        const EnvelopePoint& a = env.points[i - 1];
        const EnvelopePoint& b = env.points[i];
        EXPECT_LT(a.e0, b.e0);
        EXPECT_GE(a.N, b.N);  // a larger eccentricity never carries more
        EXPECT_NEAR(b.M, b.N * b.e0 / 1000, 1e-9 * b.N * b.e0);
        if (a.phieFormula == EccentricityFormula::Near && b.phieFormula == EccentricityFormula::Far) {
            ++nearToFar;
            EXPECT_EQ(b.e0, std::nextafter(a.e0, 1e300));
            EXPECT_NEAR(a.e0 / rc, 1.55, 1e-12);
        }
        if (a.kCase == LengthFactorCase::SwayNear && b.kCase == LengthFactorCase::SwayFar) {
            ++swayNearToFar;
            EXPECT_NEAR(a.e0 / rc, 0.8, 1e-12);
        }
    }
    EXPECT_EQ(nearToFar, 1);
    EXPECT_EQ(swayNearToFar, 1);
    EXPECT_NEAR(env.points.back().e0 / rc, 4.0, 1e-12);
}

// A no-sway column in double curvature has k < 1 once a moment acts, so φl jumps above
// φ0 at the first eccentricity; the cap φl φe ≤ φ0 of 6.1.2 keeps the envelope from
// rising above the axial capacity there.
TEST(Envelope, CapKeepsTheStartContinuous)
{
    ColumnInput doubleCurvature = kHandCheck;
    doubleCurvature.L = 20;
    doubleCurvature.M1 = -1000;
    const NmEnvelope env = nmEnvelope(doubleCurvature, 20, 5.0, 500);
    ASSERT_GE(env.points.size(), 3u);
    EXPECT_EQ(env.points[0].kCase, LengthFactorCase::Axial);
    EXPECT_EQ(env.points[1].kCase, LengthFactorCase::NoSway);
    EXPECT_TRUE(env.points[1].capBinds);
    EXPECT_EQ(env.points[1].N, env.points[0].N);
}

}  // namespace
