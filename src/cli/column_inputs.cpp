#include "column_inputs.h"

#include <cstdint>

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

int concreteIndex(std::string_view text)
{
    static constexpr std::string_view kEntries[] = {"C30", "C35", "C40", "C45", "C50", "C55", "C60"};
    for (int i = 0; i < 7; ++i)
        if (text == kEntries[i])
            return i;
    if (text == "其它" || text == "other")
        return 7;
    return -1;
}

int steelIndex(std::string_view text)
{
    struct Entry {
        std::string_view name, alias;
    };
    static constexpr Entry kEntries[] = {
        {"3号钢", "3"}, {"16Mn钢", "16Mn"}, {"15MnV钢", "15MnV"}, {"其它", "other"}};
    for (int i = 0; i < 4; ++i)
        if (text == kEntries[i].name || text == kEntries[i].alias)
            return i;
    return -1;
}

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

}  // namespace valdrin::cli
