#pragma once
// The catalogue files as the build embeds them: each file's name (without ".csv") and
// its whole text.

#include <span>
#include <string_view>
#include <vector>

namespace valdrin::catalogues {

struct CatalogueText {
    std::string_view name;
    std::string_view text;
};

// Every file of data/catalogues, in the order of their names.
std::span<const CatalogueText> catalogueTexts();

}  // namespace valdrin::catalogues
