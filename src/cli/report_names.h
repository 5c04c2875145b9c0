#pragma once
// The names of a batch's report files.

#include <string>
#include <string_view>

namespace valdrin::cli {

// The file name, without folder and suffix, of a batch row's report: its member mark
// made safe as a single file name (no folder separators, control bytes or characters
// other systems refuse, no leading dots or trailing blanks and dots, at most 200 bytes
// cut at a character boundary), or "line-N" when nothing of the mark is left.
std::string reportFileStem(std::string_view mark, int line);

}  // namespace valdrin::cli
