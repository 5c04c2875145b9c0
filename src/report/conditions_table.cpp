#include "conditions_table.h"

#include "figure_text.h"

namespace valdrin::report {

Table conditionsTable(const Conditions& conditions)
{
    Table table{{"验算项", "数值", "限值", "结论", "参考"}, {}};
    for (const Condition& c : conditions)
        table.rows.push_back({c.quantity, reportNumber(c.value, c.decimals), c.limit, c.holds ? "✔" : "✘", c.reference});
    return table;
}

std::string failingConditions(const Conditions& conditions)
{
    std::string failing;
    for (const Condition& c : conditions)
        if (!c.holds)
            failing += (failing.empty() ? "" : "、") + c.quantity;
    return failing;
}

}  // namespace valdrin::report
