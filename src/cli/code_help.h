#pragma once
// What valdrin-cli's --help and its manual page say of each registered design code,
// made from the registry: the codes --code takes, and every code's inputs with their
// units, meanings and defaults. A new code is documented by its own input list.

#include <string>

namespace valdrin::cli {

// The --code option and the codes it takes, one per line with its summary.
std::string codeChoiceHelp();

// The inputs of every code besides the default, as --help lists them.
std::string codeInputsHelp();

// The same two in the manual page's roff: the --code entry and each code's inputs.
std::string codeManualRoff();

}  // namespace valdrin::cli
