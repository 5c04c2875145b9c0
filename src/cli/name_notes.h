#pragma once
// Notes on box texts that select no entry. The command line compares a concrete or
// steel text exactly with the box entries and their aliases, as the window compares the
// text in its box; any other text counts as typed into the box, which the calculation
// accepts and which takes the strength from the custom field. A typing slip ("Q345",
// "c30") would otherwise pass unnoticed, so each such text gets a note.

#include <string>
#include <vector>

#include "column_inputs.h"

namespace valdrin::cli {

// One note per box whose text selects no entry, e.g. "steel 'Q345' is not in the list
// (3号钢, 16Mn钢, 15MnV钢, 其它); it is read as typed text and the strength comes from
// fa = 215.0". Empty when both texts select an entry.
void collectNameNotes(const ColumnInputs& inputs, std::vector<std::string>& notes);

}  // namespace valdrin::cli
