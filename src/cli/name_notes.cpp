#include "name_notes.h"

namespace valdrin::cli {

void collectNameNotes(const ColumnInputs& inputs, std::vector<std::string>& notes)
{
    notes.clear();
    auto note = [&](const char* box, Input selection, const char* entries, Input custom) {
        notes.push_back(std::string(box) + " '" + inputs[selection] + "' is not in the list (" + entries +
                        "); it is read as typed text and the strength comes from " +
                        inputInfo(custom).column + " = " + inputs[custom]);
    };
    if (concreteIndex(inputs[Input::concrete]) < 0)
        note("concrete", Input::concrete, "C30, C35, C40, C45, C50, C55, C60, 其它", Input::fc);
    if (steelIndex(inputs[Input::steel]) < 0)
        note("steel", Input::steel, "3号钢, 16Mn钢, 15MnV钢, 其它", Input::fa);
}

}  // namespace valdrin::cli
