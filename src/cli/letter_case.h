#pragma once
// Names on the command line and in batch headers are compared without regard to the
// case of ASCII letters ("Le", "le", "LE"); other bytes must match exactly.

#include <algorithm>
#include <string_view>

namespace valdrin::cli {

inline bool sameLetters(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, [](char x, char y) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        return lower(x) == lower(y);
    });
}

}  // namespace valdrin::cli
