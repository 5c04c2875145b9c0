#include "column_input.h"

#include <cmath>

#include "failure/failure.h"

namespace valdrin::gb50936 {

std::optional<InputRefusal> refusalOf(const ColumnInput& in)
{
    struct Check {
        InputField field;
        const char* symbol;
        double value;
        bool holds;
        const char* requirement;
    };
    // In the order of the inputs; a value that is not finite is refused before its range.
    const Check checks[] = {
        {InputField::Diameter, "D", in.D, in.D > 0, "D > 0"},
        {InputField::Length, "L", in.L, in.L >= 0, "L ≥ 0"},
        {InputField::LengthFactor, "μ", in.mu, in.mu > 0, "μ > 0"},
        {InputField::AxialForce, "N", in.N, in.N > 0, "N > 0"},
        {InputField::LargerEndMoment, "M2", in.M2, true, ""},
        {InputField::SmallerEndMoment, "M1", in.M1, std::fabs(in.M1) <= std::fabs(in.M2), "|M1| ≤ |M2|"},
    };
    for (const Check& c : checks) {
        if (!std::isfinite(c.value))
            return InputRefusal{c.field, c.symbol, std::string(c.symbol) + " 为有限数"};
        if (!c.holds)
            return InputRefusal{c.field, c.symbol, c.requirement};
    }
    return std::nullopt;
}

void requireAccepted(const ColumnInput& input)
{
    if (auto refusal = refusalOf(input))
        throw Failure(FailureKind::InternalError,
                      "GB 50936 rules called with a refused input (" + refusal->requirement + ")");
}

}  // namespace valdrin::gb50936
