#include "check_command.h"

#include <charconv>
#include <cmath>

#include "codes/cecs28_90/rules/strengths.h"
#include "kernel/extended.h"
#include "materials.h"

namespace valdrin::report {

namespace {

std::string shortest(double x)
{
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, x).ptr;
    return std::string(text, end);
}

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
    std::string command = "valdrin-cli --d " + shortest(r.d) + " --le " + shortest(metresOf(r.Le)) + " --n " +
                          shortest(r.N) + " --m " + shortest(r.M) + " --concrete " + concreteName(r.grade);
    if (!concreteTableStrength(r.grade))
        command += " --fc " + shortest(r.fc);
    command += " --steel " + steelName(r.steelKind);
    if (!steelGroups(r.steelKind))
        command += " --fa " + shortest(r.fa);
    return command;
}

}  // namespace valdrin::report
