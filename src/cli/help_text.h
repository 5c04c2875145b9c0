#pragma once
// The --help text of valdrin-cli: the fixed text of every option and output, with the
// parts about the design codes made from the registry.

#include <string>

namespace valdrin::cli {

std::string helpText();

}  // namespace valdrin::cli
