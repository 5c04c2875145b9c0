#include "selection_lists.h"

#include "text/outside_text.h"

namespace valdrin {

namespace {

constexpr ListEntry kConcrete[] = {{"C30", ""}, {"C35", ""}, {"C40", ""}, {"C45", ""},
                                   {"C50", ""}, {"C55", ""}, {"C60", ""}, {"其它", "other"}};
constexpr ListEntry kSteel[] = {{"3号钢", "3"}, {"16Mn钢", "16Mn"}, {"15MnV钢", "15MnV"}, {"其它", "other"}};

}  // namespace

int SelectionList::indexOf(std::string_view text) const
{
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (text == entries[i].name || (!entries[i].alias.empty() && text == entries[i].alias))
            return static_cast<int>(i);
    return -1;
}

std::string SelectionList::namesJoined() const
{
    std::string joined;
    for (const ListEntry& e : entries)
        joined.append(joined.empty() ? "" : ", ").append(e.name);
    return joined;
}

std::string SelectionList::notInListWarning() const
{
    return std::string(caption) + "应为列表中的一项(" + namesJoined() + ")!";
}

std::string SelectionList::notInListMessage(std::string_view text) const
{
    return std::string(box) + " " + text::quotedValue(text) + " is not in the list (" + namesJoined() + ")";
}

const SelectionList& concreteList()
{
    static const SelectionList list{"concrete", "砼强度等级", kConcrete, 7};
    return list;
}

const SelectionList& steelList()
{
    static const SelectionList list{"steel", "钢材", kSteel, 3};
    return list;
}

}  // namespace valdrin
