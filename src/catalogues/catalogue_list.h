#pragma once
// The catalogues the program carries: one per data file, read once.

#include <span>
#include <string>
#include <string_view>

#include "catalogue.h"

namespace valdrin::catalogues {

// Every catalogue, in the order of kKnown.
std::span<const Catalogue> catalogues();

// The catalogue --catalogue names (any letter case), or none.
const Catalogue* catalogueNamed(std::string_view name);

// Every catalogue's name, joined by ", ".
std::string catalogueNames();

}  // namespace valdrin::catalogues
