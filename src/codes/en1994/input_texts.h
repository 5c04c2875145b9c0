#pragma once
// The inputs of the EN 1994-1-1 rule set as the command line and a batch file give
// them: their keys, symbols, units, meanings and defaults, and the reading of their
// texts into the rules' inputs, with the refusal of a text that is not a number, of a
// grade not in its list, and of a value the rules give no meaning to.

#include <optional>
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

// The wall in mm that a text given to check names: a positive number written in digits
// with at most one full stop between digits ("44", "6.3", "12.5", "7.10"), no larger than
// the whole form takes (2^31 - 1); nothing for any other text (a sign, an exponent, a
// blank, a stop without digits on both sides, "0", "0.0"). A whole text reads as
// wholePositiveMillimetres reads it; a decimal one as the double nearest to it.
std::optional<double> checkedWallMillimetres(std::string_view text);

// What such a text must be, as the front ends name it after "--check-t needs ".
inline constexpr std::string_view kCheckedWallForm = "a positive number of mm (44 or 6.3)";

}  // namespace valdrin::codes::en1994
