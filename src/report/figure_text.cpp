#include "figure_text.h"

#include "failure/failure.h"

namespace valdrin::report {

std::string dialogNumber(const ResultLines& lines, std::string_view label)
{
    for (const ResultLine& line : lines)
        if (label == line.label)
            return line.number;
    throw Failure(FailureKind::InternalError, "no result line " + std::string(label));
}

std::string operand(const std::string& number)
{
    if (!number.empty() && number.front() == '-')
        return "(" + number + ")";
    return number;
}

}  // namespace valdrin::report
