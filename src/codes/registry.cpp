#include <vector>

#include "rule_set.h"

// The registered codes, the default first: one entry each. CODE(name) stands for the
// function nameRuleSet() that the code's folder defines.
#define VALDRIN_CODES(CODE) CODE(cecs2890) CODE(gb50936) CODE(en1994) CODE(aisc360)

namespace valdrin::codes {

#define VALDRIN_DECLARE_CODE(name) const RuleSet& name##RuleSet();
VALDRIN_CODES(VALDRIN_DECLARE_CODE)
#undef VALDRIN_DECLARE_CODE

std::span<const RuleSet* const> ruleSets()
{
#define VALDRIN_LIST_CODE(name) &name##RuleSet(),
    static const std::vector<const RuleSet*> all = {VALDRIN_CODES(VALDRIN_LIST_CODE)};
#undef VALDRIN_LIST_CODE
    return all;
}

const RuleSet* ruleSetNamed(std::string_view id)
{
    for (const RuleSet* r : ruleSets())
        if (r->id() == id)
            return r;
    return nullptr;
}

const RuleSet& defaultRuleSet() { return *ruleSets().front(); }

std::string ruleSetIds()
{
    std::string ids;
    for (const RuleSet* r : ruleSets())
        ids += (ids.empty() ? "" : ", ") + std::string(r->id());
    return ids;
}

}  // namespace valdrin::codes
