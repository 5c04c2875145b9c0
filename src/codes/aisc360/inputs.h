#pragma once
// The inputs of the AISC 360-22 rule set as the front ends give them (texts by key),
// read into the rules' Inputs in the run's system of units, and the nominal wall a
// text to check names.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "codes/aisc360/rules.h"
#include "codes/rule_set.h"

namespace valdrin::aisc360 {

std::span<const codes::InputSpec> inputSpecs();

// The text of an input, or its default.
std::string inputText(const codes::InputTexts& texts, std::string_view key);

// An input the rules give no meaning: its key and the message naming it.
struct Refused {
    std::string key;
    std::string message;
};
std::variant<Inputs, Refused> readInputs(const codes::InputTexts& texts);

// The system of units a run asks for (US unless "units" says si); US when the text is
// none of the two (readInputs refuses it).
Units unitsOf(const codes::InputTexts& texts);

// The nominal wall, in inches, that a text names: a decimal or a fraction of an inch
// ("0.3125", "5/16", "1 1/8") in US units, a decimal number of mm in SI units. Nothing
// for any other text or a wall not above 0.
std::optional<double> nominalWallOf(std::string_view text, Units units);

// The lb/ft³ in a kg/m³ and back: 0.45359237 kg / 0.028316846592 m³.
long double kilogramsPerCubicMetrePerPcf();

}  // namespace valdrin::aisc360
