#include "step_text.h"


namespace valdrin::codes::en1994 {

namespace {

std::string withUnit(std::string number, std::string_view unit)
{
    return unit.empty() ? number : number + " " + std::string(unit);
}

}  // namespace

std::string printedNumber(const rules::Trial& trial, std::string_view key)
{
    const Quantity& q = quantity(key);
    return report::reportNumber(q.of(trial), q.decimals);
}

std::string printed(const rules::Trial& trial, std::string_view key)
{
    return withUnit(printedNumber(trial, key), quantity(key).unit);
}

report::Operand operand(const rules::Trial& trial, std::string_view key)
{
    const Quantity& q = quantity(key);
    return {q.of(trial), q.decimals};
}

std::string inputNumber(double value)
{
    std::string text = shortestText(value);
    if (text.starts_with("-"))
        text.replace(0, 1, "−");
    return text;
}

report::CalculationStep step(const rules::Trial& trial, std::string_view key, std::string meaning, std::string formula,
                             const std::string& pattern, const std::vector<report::Operand>& operands,
                             const report::Formula& evaluate, std::string remark)
{
    const Quantity& q = quantity(key);
    const std::string result = printedNumber(trial, key);
    return {std::string(q.symbol),
            std::move(meaning),
            std::move(formula),
            report::substituted(pattern, operands, evaluate, result, q.decimals),
            "= " + withUnit(result, q.unit),
            std::move(remark)};
}

report::CalculationStep givenStep(const rules::Trial& trial, std::string_view key, std::string meaning, std::string formula,
                                  std::string remark)
{
    return {std::string(quantity(key).symbol),
            std::move(meaning),
            std::move(formula),
            "",
            "= " + printed(trial, key),
            std::move(remark)};
}

report::CalculationStep boundedStep(const rules::Trial& trial, std::string_view key, std::string meaning,
                                    std::string formula, const std::string& pattern,
                                    const std::vector<report::Operand>& operands, const report::Formula& evaluate,
                                    bool binds, long double unbounded, std::string remark)
{
    const Quantity& q = quantity(key);
    if (!binds)
        return step(trial, key, std::move(meaning), std::move(formula), pattern, operands, evaluate, std::move(remark));
    const std::string raw = report::reportNumber(unbounded, q.decimals);
    const std::string line = report::substituted(pattern, operands, evaluate, raw, q.decimals);
    return {std::string(q.symbol),  std::move(meaning),
            std::move(formula),     "",
            "= " + printed(trial, key), remarks({"the bound applies: " + line.substr(2) + " = " + raw, remark})};
}

std::string remarks(std::initializer_list<std::string_view> parts)
{
    std::string text;
    for (std::string_view p : parts)
        if (!p.empty())
            text += (text.empty() ? "" : "; ") + std::string(p);
    return text;
}

}  // namespace valdrin::codes::en1994
