#include "catalogue_list.h"

#include <vector>

#include "catalogue_texts.h"
#include "failure/failure.h"

namespace valdrin::catalogues {

namespace {

// The catalogues as the program offers them. A data file must have its line here (its
// title and the inputs its sections carry); a line whose file is not in data/catalogues
// is not offered. Round HSS are electric-resistance welded: AISC 360-22 B4.2 takes their
// design wall as 0.93 × nominal, as the Shapes Database's tdes does for pipe too.
constexpr CatalogueInfo kKnown[] = {
    {"en10210-2", "EN 10210-2", "hot-finished circular hollow sections", "热成型圆形空心型钢", ""},
    {"en10219-2", "EN 10219-2", "cold-formed welded circular hollow sections", "冷成型焊接圆形空心型钢", ""},
    {"aisc-hss-round", "AISC round HSS", "round HSS of the AISC Shapes Database", "AISC 型钢数据库的圆形 HSS", "tube=erw"},
    {"aisc-pipe", "AISC pipe", "standard pipe of the AISC Shapes Database", "AISC 型钢数据库的标准钢管", "tube=erw"},
};

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool sameName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i]))
            return false;
    return true;
}

std::vector<Catalogue> readAll()
{
    for (const CatalogueText& file : catalogueTexts()) {
        bool known = false;
        for (const CatalogueInfo& info : kKnown)
            known = known || info.name == file.name;
        if (!known)
            throw Failure(FailureKind::InternalError, "catalogue file " + std::string(file.name) + ".csv is not listed");
    }
    std::vector<Catalogue> all;
    for (const CatalogueInfo& info : kKnown)
        for (const CatalogueText& file : catalogueTexts())
            if (file.name == info.name)
                all.push_back(parseCatalogue(info, file.text));
    return all;
}

}  // namespace

std::span<const Catalogue> catalogues()
{
    static const std::vector<Catalogue> all = readAll();
    return all;
}

const Catalogue* catalogueNamed(std::string_view name)
{
    for (const Catalogue& c : catalogues())
        if (sameName(c.name, name))
            return &c;
    return nullptr;
}

std::string catalogueNames()
{
    std::string names;
    for (const Catalogue& c : catalogues())
        names += (names.empty() ? "" : ", ") + c.name;
    return names;
}

}  // namespace valdrin::catalogues
