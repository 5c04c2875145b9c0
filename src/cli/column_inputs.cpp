#include "column_inputs.h"

#include <cstdint>

#include "codes/cecs28_90/rules/selection_lists.h"
#include "codes/rule_set.h"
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
    return codes::wholePositiveMillimetres(text).value_or(-1);
}

std::string notAThicknessToCheck(std::string_view text)
{
    return "t " + text::quotedValue(text) + " is not a whole positive number of mm";
}

}  // namespace valdrin::cli
