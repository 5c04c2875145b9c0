#pragma once
// Every failure of the program is a valdrin::Failure carrying the exact text the user
// sees. The catalogue below is the complete list raised by the design core; the mail
// component adds its own texts through the same class.

#include <stdexcept>
#include <string>

namespace valdrin {

class Failure : public std::runtime_error {
public:
    explicit Failure(const std::string& message) : std::runtime_error(message) {}
};

namespace failure_text {
// A finite, non-zero value divided by zero.
inline constexpr const char* kDivisionByZero = "Floating point division by zero";
// 0/0, inf/inf, inf-inf, 0*inf, or the square root of a negative number.
inline constexpr const char* kInvalidOperation = "Invalid floating point operation";
// A finite operation whose result leaves the extended range, or a value stored into
// a double that does not fit a double.
inline constexpr const char* kOverflow = "Floating point overflow";
// Moving the keyboard focus to a field that is disabled or hidden.
inline constexpr const char* kCannotFocus = "Cannot focus a disabled or invisible window";
}  // namespace failure_text

// The text the general error report shows for a failure's message: a full stop is
// appended when the last byte sorts after "." (so texts ending in "!", "." or a
// line break are left alone).
std::string errorReportText(const std::string& message);

}  // namespace valdrin
