#pragma once
// The eight inputs of one run: the texts of the window's four numeric fields, the two
// selection boxes and the two custom strength fields, with the window's initial
// content as defaults.

#include <array>
#include <cstdint>
#include <optional>
#include <cstddef>
#include <string>
#include <string_view>

namespace valdrin::cli {

// t is not a field of the window: when given, only the search's trial at that thickness
// is evaluated (check mode) instead of the search.
enum class Input { d, Le, N, M, concrete, fc, steel, fa, t };
inline constexpr std::size_t kInputCount = 9;

struct InputInfo {
    const char* option;       // command-line option, e.g. "--le"
    const char* column;       // batch column, e.g. "Le"
    const char* defaultText;  // the window's initial content
};
const InputInfo& inputInfo(Input input);

struct ColumnInputs {
    ColumnInputs();  // the defaults
    std::array<std::string, kInputCount> text;

    std::string& operator[](Input i) { return text[static_cast<std::size_t>(i)]; }
    const std::string& operator[](Input i) const { return text[static_cast<std::size_t>(i)]; }
};

// Index of the box entry the text selects by its name or alias (concreteList(),
// steelList()); any other text is typed text with no entry selected (-1).
int concreteIndex(std::string_view text);
int steelIndex(std::string_view text);

// The thickness to check: nothing for an empty text (search as usual), else the whole
// number of mm, or -1 when the text is not a whole positive number (digits only, up to
// 2^31 - 1).
std::optional<std::int32_t> thicknessToCheck(std::string_view text);
// Why such a text refuses its run: "t 'x' is not a whole positive number of mm".
std::string notAThicknessToCheck(std::string_view text);

}  // namespace valdrin::cli
