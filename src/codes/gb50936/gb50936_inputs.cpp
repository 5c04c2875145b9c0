#include "gb50936_inputs.h"

#include <cmath>
#include <vector>

#include "failure/failure.h"
#include "kernel/extended.h"
#include "kernel/fixed_point.h"
#include "kernel/number_text.h"
#include "text/outside_text.h"

namespace valdrin::codes {

namespace {

using namespace gb50936;

// The names of a table's grades, in its order.
template <class Grade, std::size_t Count>
std::vector<std::string_view> namesOf(const Grade (&grades)[Count], std::string_view (*nameOf)(Grade))
{
    std::vector<std::string_view> names;
    for (Grade g : grades)
        names.push_back(nameOf(g));
    return names;
}

std::span<const InputSpec> allInputs()
{
    static const std::vector<std::string_view> concreteNames = namesOf(kConcreteGrades, concreteGradeName);
    static const std::vector<std::string_view> steelNames = namesOf(kSteelGrades, steelGradeName);
    static const InputSpec inputs[] = {
        {"d", "D", "mm", "钢管外直径", "500"},
        {"l", "L", "m", "柱的实际长度", "4.5"},
        {"mu", "μ", "", "考虑柱端约束条件的计算长度系数", "1"},
        {"n", "N", "kN", "轴心压力设计值", "5000"},
        {"m", "M2", "kN·m", "柱端弯矩设计值的较大者", "1000"},
        {"m1", "M1", "kN·m", "柱端弯矩设计值的较小者（与 M2 同号为单曲率弯曲）", "0"},
        {"sway", "有侧移", "", "有侧移框架柱或悬臂柱（否则为无侧移框架柱）", "0", true},
        {"concrete", "混凝土", "", "混凝土强度等级 C30–C80", "C30", false, concreteNames},
        {"steel", "钢材", "", "钢材牌号 Q235–Q460（Q345 按 Q355）", "Q235", false, steelNames},
    };
    return inputs;
}

const InputSpec& specOf(std::string_view key) { return inputNamed(allInputs(), key); }

std::string textOf(const InputTexts& texts, std::string_view key)
{
    return givenOrDefault(allInputs(), texts, key);
}

// The refusal of one input: its key and the message.
struct Refusal {
    std::string key;
    std::string message;
};

// A number text; a refusal names the input, its text and the first character that
// breaks the number syntax.
std::optional<Refusal> readNumber(const InputTexts& texts, std::string_view key, double& value)
{
    const std::string text = textOf(texts, key);
    const std::string symbol(specOf(key).symbol);
    const ParsedReal parsed = parseReal(text);
    if (parsed.errorPosition != 0)
        return Refusal{std::string(key), symbol + "：" + text::quotedValue(text, "“", "”") + " 不是实数（第 " +
                                             std::to_string(parsed.errorPosition) + " 个字符）"};
    try {
        value = toDouble(parsed.value);
    } catch (const Failure&) {
        return Refusal{std::string(key), symbol + "：" + text::quotedValue(text, "“", "”") + " 超出双精度数的范围"};
    }
    return std::nullopt;
}

template <class Grade, std::size_t Count>
std::string listOf(const Grade (&grades)[Count], std::string_view (*name)(Grade))
{
    std::string list;
    for (Grade g : grades)
        list += (list.empty() ? "" : "、") + std::string(name(g));
    return list;
}

// The key of the input a refusal of the rules names.
std::string keyOf(InputField field)
{
    switch (field) {
    case InputField::Diameter: return "d";
    case InputField::Length: return "l";
    case InputField::LengthFactor: return "mu";
    case InputField::AxialForce: return "n";
    case InputField::LargerEndMoment: return "m";
    case InputField::SmallerEndMoment: return "m1";
    }
    return "";
}

std::optional<Refusal> readColumn(const InputTexts& texts, report::Gb50936Case& c)
{
    ColumnInput& in = c.input;
    const std::pair<std::string_view, double*> numbers[] = {{"d", &in.D}, {"l", &in.L},   {"mu", &in.mu},
                                                            {"n", &in.N}, {"m", &in.M2}, {"m1", &in.M1}};
    for (const auto& [key, value] : numbers)
        if (auto refusal = readNumber(texts, key, *value))
            return refusal;

    const std::string sway = textOf(texts, "sway");
    if (sway != "0" && sway != "1" && !sway.empty())
        return Refusal{"sway", "有侧移：" + text::quotedValue(sway, "“", "”") + " 应为 0（无侧移框架柱）或 1（有侧移框架柱或悬臂柱）"};
    in.sway = sway == "1";

    const std::string concrete = textOf(texts, "concrete");
    const auto grade = concreteGradeNamed(concrete);
    if (!grade)
        return Refusal{"concrete", "混凝土强度等级 " + text::quotedValue(concrete, "“", "”") + " 不在列表中（" +
                                       listOf(kConcreteGrades, concreteGradeName) + "）"};
    in.concrete = *grade;

    // GB 50017-2017 Table 4.4.1 names Q355 by its older name Q345.
    const std::string steel = textOf(texts, "steel");
    c.steelOldName = steel == "Q345";
    const auto steelGrade = c.steelOldName ? std::optional(SteelGrade::Q355) : steelGradeNamed(steel);
    if (!steelGrade)
        return Refusal{"steel", "钢材牌号 " + text::quotedValue(steel, "“", "”") + " 不在列表中（" + listOf(kSteelGrades, steelGradeName) +
                                    "；Q345 按 Q355）"};
    in.steel = *steelGrade;

    if (const auto refusal = refusalOf(in))
        return Refusal{keyOf(refusal->field), refusal->symbol + " 须满足 " + refusal->requirement + "（输入为 " +
                                                  text::quotedValue(textOf(texts, keyOf(refusal->field)), "", "") + "）"};
    return std::nullopt;
}

}  // namespace

std::span<const InputSpec> gb50936Inputs() { return allInputs(); }

Gb50936Reading readGb50936Column(const InputTexts& texts)
{
    Gb50936Reading reading;
    report::Gb50936Case column;
    if (auto refusal = readColumn(texts, column)) {
        reading.invalidInput = std::move(refusal->key);
        reading.message = std::move(refusal->message);
    } else {
        reading.column = column;
    }
    return reading;
}

}  // namespace valdrin::codes
