#pragma once
// Text and numbers for XML (SVG, and HTML written as well-formed XML).

#include <string>
#include <string_view>

namespace valdrin::report {

// Escapes &, <, > and " for element text and double-quoted attributes.
std::string xmlEscaped(std::string_view text);

// A coordinate with at most two decimals, "." as decimal point whatever the locale.
std::string coordinate(double v);

}  // namespace valdrin::report
