#include "check_command.h"

#include <cmath>

#include "codes/cecs28_90/rules/strengths.h"
#include "kernel/extended.h"
#include "kernel/number_text.h"
#include "materials.h"

namespace valdrin::report {

namespace {

// The length in metres whose conversion gives the record's Le in mm: Le / 1000, or the
// neighbouring double that converts back exactly.
double metresOf(double millimetres)
{
    const double guess = millimetres / 1000.0;
    for (double candidate : {guess, std::nextafter(guess, -INFINITY), std::nextafter(guess, INFINITY)}) {
        double back = 0.0;
        store(back, Ext(1000) * Ext(candidate));
        if (back == millimetres)
            return candidate;
    }
    return guess;
}

}  // namespace

std::string checkCommand(const DesignState& r)
{
    std::string command = "valdrin-cli --d " + shortestText(r.d) + " --le " + shortestText(metresOf(r.Le)) + " --n " +
                          shortestText(r.N) + " --m " + shortestText(r.M) + " --concrete " + concreteName(r.grade);
    if (!concreteTableStrength(r.grade))
        command += " --fc " + shortestText(r.fc);
    command += " --steel " + steelName(r.steelKind);
    if (!steelGroups(r.steelKind))
        command += " --fa " + shortestText(r.fa);
    return command;
}

}  // namespace valdrin::report
