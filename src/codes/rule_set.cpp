#include "rule_set.h"

#include <climits>
#include <cstdint>

#include "kernel/number_text.h"

namespace valdrin::codes {

CodeDesign invalidDesign(std::string key, std::string message)
{
    CodeDesign d;
    d.outcome = CodeOutcome::Invalid;
    d.invalidInput = std::move(key);
    d.message = std::move(message);
    return d;
}

std::string wallMillimetres(const CodeDesign& design) { return shortestText(design.thickness); }

std::string wallText(const CodeDesign& design)
{
    const std::string mm = wallMillimetres(design) + " mm";
    return design.wallName.empty() ? mm : design.wallName + " (" + mm + ")";
}

std::optional<std::int32_t> wholePositiveMillimetres(std::string_view text)
{
    std::int64_t t = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        t = t * 10 + (c - '0');
        if (t > INT32_MAX)
            return std::nullopt;
    }
    if (t == 0)
        return std::nullopt;
    return static_cast<std::int32_t>(t);
}

std::optional<double> RuleSet::checkedWall(std::string_view text, const InputTexts&) const
{
    if (const std::optional<std::int32_t> mm = wholePositiveMillimetres(text))
        return static_cast<double>(*mm);
    return std::nullopt;
}

bool isLoadInput(const InputSpec& input)
{
    return input.unit == "kN" || input.unit == "kN·m" || input.unit == "kips | kN" || input.unit == "kip·ft | kN·m";
}

Failure noDesignToReport(const CodeDesign& design)
{
    if (design.outcome == CodeOutcome::Invalid)
        return Failure(FailureKind::InputRefused, design.message);
    return Failure(FailureKind::NoDesignToReport);
}

const InputSpec& inputNamed(std::span<const InputSpec> inputs, std::string_view key)
{
    for (const InputSpec& input : inputs)
        if (input.key == key)
            return input;
    throw Failure(FailureKind::InternalError, "no input " + std::string(key));
}

std::string givenOrDefault(std::span<const InputSpec> inputs, const InputTexts& texts, std::string_view key)
{
    if (const auto it = texts.find(key); it != texts.end())
        return it->second;
    return std::string(inputNamed(inputs, key).defaultText);
}

}  // namespace valdrin::codes
