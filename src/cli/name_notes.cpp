#include "name_notes.h"

#include "codes/cecs28_90/rules/selection_lists.h"

namespace valdrin::cli {

std::string unlistedNames(const ColumnInputs& inputs)
{
    std::string message;
    auto check = [&](const SelectionList& list, Input selection) {
        if (list.indexOf(inputs[selection]) < 0)
            message += (message.empty() ? "" : "; ") + list.notInListMessage(inputs[selection]);
    };
    check(concreteList(), Input::concrete);
    check(steelList(), Input::steel);
    return message;
}

}  // namespace valdrin::cli
