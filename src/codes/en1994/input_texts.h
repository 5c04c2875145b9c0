#pragma once
// The inputs of the EN 1994-1-1 rule set as the command line and a batch file give
// them: their keys, symbols, units, meanings and defaults, and the reading of their
// texts into the rules' inputs, with the refusal of a text that is not a number, of a
// grade not in its list, and of a value the rules give no meaning to.

#include <span>
#include <string>
#include <variant>

#include "codes/en1994/rules/inputs.h"
#include "codes/rule_set.h"

namespace valdrin::codes::en1994 {

namespace rules = valdrin::en1994;

// Every input in the order --help lists them, "d" first.
std::span<const InputSpec> inputList();

// An input refused: its key and why, in English.
struct InputRefusal {
    std::string key;
    std::string message;
};

// The texts read into the rules' inputs; a key not given, or given as an empty text,
// takes its default. The first input refused (in the order of inputList, then the
// rules' own refusals) ends the reading.
std::variant<rules::Inputs, InputRefusal> readInputs(const InputTexts& texts);

// The text of an input as read: the one given, or the default. Empty for an input
// without either.
std::string inputText(const InputTexts& texts, std::string_view key);

// Whether the input was left to its default.
bool takesDefault(const InputTexts& texts, std::string_view key);

}  // namespace valdrin::codes::en1994
