#include "report_names.h"

namespace valdrin::cli {

namespace {

constexpr std::size_t kMaxStemBytes = 200;  // leaves room for a suffix within NAME_MAX (255)

bool unsafe(unsigned char c)
{
    return c < 0x20 || c == 0x7f || std::string_view("/\\<>:\"|?*").find(static_cast<char>(c)) != std::string_view::npos;
}

}  // namespace

std::string reportFileStem(std::string_view mark, int line)
{
    std::string stem;
    for (const char c : mark)
        stem += unsafe(static_cast<unsigned char>(c)) ? '_' : c;
    const auto first = stem.find_first_not_of(". ");
    stem.erase(0, first == std::string::npos ? stem.size() : first);
    if (stem.size() > kMaxStemBytes) {
        std::size_t cut = kMaxStemBytes;
        while (cut > 0 && (static_cast<unsigned char>(stem[cut]) & 0xC0) == 0x80)
            --cut;  // not inside a UTF-8 sequence
        stem.resize(cut);
    }
    while (!stem.empty() && (stem.back() == '.' || stem.back() == ' '))
        stem.pop_back();
    if (stem.empty() || stem.find_first_not_of('_') == std::string::npos)
        return "line-" + std::to_string(line);
    return stem;
}

}  // namespace valdrin::cli
