#include "column_inputs.h"

#include <cstdint>

#include "codes/cecs28_90/rules/selection_lists.h"
#include "text/outside_text.h"

namespace valdrin::cli {

namespace {
constexpr InputInfo kInputs[kInputCount] = {
    {"--d", "d", "500"},
    {"--le", "Le", "4.5"},
    {"--n", "N", "5000"},
    {"--m", "M", "1000"},
    {"--concrete", "concrete", "C30"},
    {"--fc", "fc", "15.0"},
    {"--steel", "steel", "3号钢"},
    {"--fa", "fa", "215.0"},
    {"--check-t", "t", ""},
};
}  // namespace

const InputInfo& inputInfo(Input input) { return kInputs[static_cast<std::size_t>(input)]; }

ColumnInputs::ColumnInputs()
{
    for (std::size_t i = 0; i < kInputCount; ++i)
        text[i] = kInputs[i].defaultText;
}

int concreteIndex(std::string_view text) { return concreteList().indexOf(text); }

int steelIndex(std::string_view text) { return steelList().indexOf(text); }

}  // namespace valdrin::cli

namespace valdrin::cli {

std::optional<std::int32_t> thicknessToCheck(std::string_view text)
{
    if (text.empty())
        return std::nullopt;
    std::int64_t t = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return -1;
        t = t * 10 + (c - '0');
        if (t > INT32_MAX)
            return -1;
    }
    return t == 0 ? -1 : static_cast<std::int32_t>(t);
}

std::string notAThicknessToCheck(std::string_view text)
{
    return "t " + text::quotedValue(text) + " is not a whole positive number of mm";
}

}  // namespace valdrin::cli
