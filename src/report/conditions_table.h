#pragma once
// The conditions of use of a trial as a Chinese report prints them.

#include <string>

#include "kernel/condition.h"
#include "report.h"

namespace valdrin::report {

// The conditions as a table: quantity, value, limit, ✔/✘, reference.
Table conditionsTable(const Conditions& conditions);

// The quantities of the conditions that do not hold, joined by "、"; empty when all hold.
std::string failingConditions(const Conditions& conditions);

}  // namespace valdrin::report
