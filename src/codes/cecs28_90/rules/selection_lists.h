#pragma once
// The entries of the two selection boxes, the short aliases the command line and batch
// files accept for them, and the entry that enables the custom-strength fields. The
// window fills its boxes from these lists, the command line reads box texts through
// them and the report names the materials by them.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace valdrin {

struct ListEntry {
    std::string_view name;   // as the box shows it: "C30", "16Mn钢", "其它"
    std::string_view alias;  // a plain-ASCII spelling also accepted, or empty
};

struct SelectionList {
    std::string_view box;                 // how the command line names the box: "concrete", "steel"
    std::string_view caption;             // how the window names it: "砼强度等级", "钢材"
    std::span<const ListEntry> entries;   // in box order
    int customIndex;                      // the entry that takes the typed strength ("其它")

    // The index of the entry whose name or alias is exactly this text; -1 for any
    // other text (typed text selects no entry).
    int indexOf(std::string_view text) const;
    // The entries' names joined by ", ": "C30, C35, ..., 其它".
    std::string namesJoined() const;
    std::string_view customName() const { return entries[static_cast<std::size_t>(customIndex)].name; }
    // The window's warning for a typed text that names no entry.
    std::string notInListWarning() const;
    // The command line's message for such a text: "concrete 'C100' is not in the list (…)".
    std::string notInListMessage(std::string_view text) const;
};

const SelectionList& concreteList();  // C30 ... C60, 其它
const SelectionList& steelList();     // 3号钢, 16Mn钢, 15MnV钢, 其它

}  // namespace valdrin
