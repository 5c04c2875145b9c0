#include "input_texts.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cstdint>
#include <optional>
#include <system_error>
#include <vector>

#include "codes/en1994/rules/materials.h"
#include "codes/en1994/rules/references.h"
#include "failure/failure.h"
#include "kernel/extended.h"
#include "kernel/number_text.h"
#include "text/outside_text.h"

namespace valdrin::codes::en1994 {

namespace {

// The texts that stand for the rules' own defaults of the optional inputs.
constexpr std::string_view kAllPermanent = "NEd";    // NG,Ed = NEd
constexpr std::string_view kTableModulus = "table";  // Ecm of EN 1992-1-1 Table 3.1

std::string steelList()
{
    std::string list;
    for (rules::SteelGrade g : rules::kSteelGrades)
        list += (list.empty() ? "" : ", ") + rules::steelName(g);
    return list;
}

std::string concreteList()
{
    std::string list;
    for (rules::ConcreteGrade g : rules::kConcreteGrades)
        list += (list.empty() ? "" : ", ") + rules::concreteName(g);
    return list;
}

// The names of every grade of a table, in its order.
template <class Grade, std::size_t Count>
std::span<const std::string_view> namesOf(const Grade (&grades)[Count], std::string (*nameOf)(Grade))
{
    static const std::vector<std::string> names = [&] {
        std::vector<std::string> all;
        for (Grade g : grades)
            all.push_back(nameOf(g));
        return all;
    }();
    static const std::vector<std::string_view> views(names.begin(), names.end());
    return views;
}

const std::array<InputSpec, 10>& allInputs()
{
    static const std::string steelMeaning = "structural steel grade: " + steelList();
    static const std::string concreteMeaning = "concrete strength class: " + concreteList();
    static const std::string ecmMeaning = "secant modulus of the concrete, replacing the value of " +
        std::string(rules::ref::kConcreteTable) + " (the aggregate changes it, " +
        std::string(rules::ref::kEcmOverride) + ")";
    static const std::string phiMeaning =
        "creep coefficient φt = φ(∞,t0) of " + std::string(rules::ref::kCreep) + "; required";
    static const std::array<InputSpec, 10> all = {{
        {"d", "d", "mm", "outer diameter of the tube", ""},
        {"l", "L", "m", "buckling length, also the column length of the second-order moments and imperfection", ""},
        {"n", "NEd", "kN", "design axial compression", ""},
        {"ng", "NG,Ed", "kN", "permanent part of NEd; NEd: all of it", kAllPermanent},
        {"m", "MEd", "kN·m", "larger first-order end moment; its sign gives only its direction", ""},
        {"m1", "M1", "kN·m", "other end moment, signed alike (r = M1/MEd)", "0"},
        {"steel", "steel", "", steelMeaning, "S355", false, namesOf(rules::kSteelGrades, rules::steelName)},
        {"concrete", "concrete", "", concreteMeaning, "C30/37", false, namesOf(rules::kConcreteGrades, rules::concreteName)},
        {"ecm", "Ecm", "N/mm²", ecmMeaning, kTableModulus},
        {"phi-t", "φt", "", phiMeaning, ""},
    }};
    return all;
}

const InputSpec& inputNamed(std::string_view key)
{
    return codes::inputNamed(allInputs(), key);
}

// A number text as a double, or why not.
std::variant<double, std::string> numberOf(const std::string& text)
{
    const std::string quoted = text::quotedValue(text);
    try {
        const ParsedReal parsed = parseReal(text);
        if (parsed.errorPosition != 0)
            return quoted + " is not a number (position " + std::to_string(parsed.errorPosition) + ")";
        return toDouble(Ext(parsed.value));
    } catch (const Failure&) {
        return quoted + " is too large a number";
    }
}

struct Reader {
    const InputTexts& texts;
    std::optional<InputRefusal> refusal;

    void refuse(std::string_view key, std::string why)
    {
        if (!refusal)
            refusal = InputRefusal {std::string(key), std::string(key) + ": " + std::move(why)};
    }

    // A number input; nothing when it takes its default (optional inputs only).
    std::optional<double> number(std::string_view key, std::string_view defaultWord = {})
    {
        if (refusal)
            return std::nullopt;
        const std::string text = inputText(texts, key);
        if (text.empty()) {
            refuse(key, std::string(inputNamed(key).symbol) + " must be given");
            return std::nullopt;
        }
        if (!defaultWord.empty() && text == defaultWord)
            return std::nullopt;
        auto value = numberOf(text);
        if (const auto* why = std::get_if<std::string>(&value)) {
            refuse(key, *why);
            return std::nullopt;
        }
        return std::get<double>(value);
    }

    template <typename Grade>
    Grade grade(std::string_view key, std::optional<Grade> (*named)(const std::string&), const std::string& list,
                Grade fallback)
    {
        if (refusal)
            return fallback;
        const std::string text = inputText(texts, key);
        if (const std::optional<Grade> g = named(text))
            return *g;
        refuse(key, text::quotedValue(text) + " is not one of " + list);
        return fallback;
    }
};

}  // namespace

std::span<const InputSpec> inputList() { return allInputs(); }

bool takesDefault(const InputTexts& texts, std::string_view key)
{
    const auto it = texts.find(key);
    return it == texts.end() || it->second.empty();
}

std::string inputText(const InputTexts& texts, std::string_view key)
{
    if (takesDefault(texts, key))
        return std::string(inputNamed(key).defaultText);
    return texts.find(key)->second;
}

std::variant<rules::Inputs, InputRefusal> readInputs(const InputTexts& texts)
{
    Reader r {texts, std::nullopt};
    rules::Inputs in;
    in.d = r.number("d").value_or(0.0);
    in.L = r.number("l").value_or(0.0);
    in.NEd = r.number("n").value_or(0.0);
    in.NGEd = r.number("ng", kAllPermanent);
    in.MEd = r.number("m").value_or(0.0);
    in.M1 = r.number("m1").value_or(0.0);
    in.steel = r.grade("steel", &rules::steelGradeNamed, steelList(), rules::SteelGrade::S355);
    in.concrete = r.grade("concrete", &rules::concreteGradeNamed, concreteList(), rules::ConcreteGrade::C30_37);
    in.Ecm = r.number("ecm", kTableModulus);
    if (!r.refusal && !inputText(texts, "phi-t").empty())
        in.phiT = r.number("phi-t");
    if (r.refusal)
        return *r.refusal;
    if (const std::optional<rules::Refusal> refused = rules::refusalOf(in)) {
        for (const InputSpec& s : allInputs())
            if (s.symbol == refused->input) {
                std::string why = refused->reason;
                if (!in.phiT && s.key == "phi-t")
                    why += "; " + std::string(rules::ref::kCreep) +
                        " gives it from the humidity, the member size, the age at loading and the cement";
                return InputRefusal {std::string(s.key), std::string(s.key) + ": " + why};
            }
        return InputRefusal {refused->input, refused->reason};
    }
    return in;
}

std::optional<double> checkedWallMillimetres(std::string_view text)
{
    const std::size_t stop = text.find('.');
    if (stop == std::string_view::npos) {
        if (const std::optional<std::int32_t> mm = wholePositiveMillimetres(text))
            return static_cast<double>(*mm);
        return std::nullopt;
    }
    auto digits = [](std::string_view part) {
        return !part.empty() && std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    if (!digits(text.substr(0, stop)) || !digits(text.substr(stop + 1)))
        return std::nullopt;
    // from_chars rounds the decimal once to the nearest double: the wall is the number
    // written, as nearly as a double holds it. Out of range (too many zeros after the
    // stop) is no wall.
    double mm = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), mm, std::chars_format::fixed);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    if (!(mm > 0) || mm > static_cast<double>(INT32_MAX))
        return std::nullopt;
    return mm;
}

}  // namespace valdrin::codes::en1994
