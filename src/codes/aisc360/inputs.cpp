/*
 * Holds the table of inputs with their defaults and turns the texts given by key into the numbers
 * and choices the rules work on. readInputs goes through the inputs in a fixed order, keeps the
 * first refusal and passes the values to the rules' own checks only when every text could be read.
 * A missing text and an empty one count alike as a request for the default. The wall to check is
 * read separately, and comes out in inches whatever the units of the run.
 */
#include "inputs.h"

#include <array>
#include <charconv>
#include <vector>

#include "failure/failure.h"
#include "kernel/extended.h"
#include "kernel/number_text.h"
#include "text/outside_text.h"

namespace valdrin::aisc360 {

namespace {

using codes::InputSpec;
using codes::InputTexts;

// Default text of "fy": it stands for the yield stress of the chosen steel and is compared before
// any number is parsed.
constexpr std::string_view kFromSteel = "steel";
// The order in these lists matters: readInputs takes index 0 as ERW, LRFD and US, and any other
// index as the second choice.
constexpr std::string_view kTubeChoices[] = {"erw", "seamless"};
constexpr std::string_view kMethodChoices[] = {"lrfd", "asd"};
constexpr std::string_view kUnitChoices[] = {"us", "si"};

std::span<const std::string_view> steelChoices()
{
    // Built once and kept for the life of the program, because the table of inputs holds a span of
    // it. The names stand in the order of steels(), so an index into one is an index into the
    // other.
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> all;
        for (const Steel& s : steels())
            all.push_back(s.name);
        return all;
    }();
    return names;
}

bool takesDefault(const InputTexts& texts, std::string_view key)
{
    const auto it = texts.find(key);
    return it == texts.end() || it->second.empty();
}

// A number of a text: its value, or nothing when it is none (why in the refusal).
std::optional<double> parsedNumber(std::string_view text)
{
    // A position other than 0 marks a text that is no number, and a Failure one whose value cannot
    // be held; both end as nothing.
    try {
        const ParsedReal parsed = parseReal(std::string(text));
        if (parsed.errorPosition != 0)
            return std::nullopt;
        return toDouble(Ext(parsed.value));
    } catch (const Failure&) {
        return std::nullopt;
    }
}

std::optional<int> wholeNumber(std::string_view text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up, so "5x", " 5", an empty text and a value too large for int
    // all give nothing.
    if (error != std::errc() || end != text.data() + text.size() || value < 0)
        return std::nullopt;
    return value;
}

}  // namespace

long double kilogramsPerCubicMetrePerPcf() { return 0.45359237L / 0.028316846592L; }

std::span<const InputSpec> inputSpecs()
{
    // The symbols are more than labels: readInputs matches them with the names in the rules'
    // refusals to find the key. An empty default makes a number compulsory, except that a missing
    // fpc is left to the rules to refuse.
    static const std::array<InputSpec, 11> all = {{
        {"d", "D", "in | mm", "outside diameter of the round HSS or pipe", ""},
        {"l", "Lc", "ft | m", "effective length for flexural buckling", ""},
        {"n", "Pr", "kips | kN", "required axial strength (compression), second-order effects included", ""},
        {"m", "Mr", "kip·ft | kN·m", "required flexural strength, second-order effects included; its sign is only its direction", "0"},
        {"fpc", "f′c", "ksi | MPa", "specified compressive strength of the normal-weight concrete", ""},
        {"steel", "steel", "",
         "structural steel: A500C (ASTM A500 Gr. C round HSS, Fy 50 ksi), A1085 (ASTM A1085 HSS, Fy 50 ksi), A53B (ASTM A53 Gr. B "
         "pipe, Fy 35 ksi); in SI units Fy converted at 6.894757 MPa/ksi",
         "A500C", false, steelChoices()},
        {"fy", "Fy", "ksi | MPa", "specified minimum yield stress; steel: the steel's", kFromSteel},
        {"wc", "wc", "lb/ft³ | kg/m³", "weight of the concrete per unit volume; default 145 lb/ft³ (in SI units converted: 2322.7 kg/m³)",
         "145"},
        {"tube", "tube", "", "erw: design wall 0.93 × nominal; seamless: the nominal wall", "erw", false, kTubeChoices},
        {"method", "method", "", "lrfd (φ factors) or asd (Ω factors)", "lrfd", false, kMethodChoices},
        {"units", "units", "", "us: in, ft, kips, kip·ft, ksi, lb/ft³; si: mm, m, kN, kN·m, MPa, kg/m³", "us", false, kUnitChoices},
    }};
    return all;
}

std::string inputText(const InputTexts& texts, std::string_view key)
{
    if (takesDefault(texts, key))
        return std::string(codes::inputNamed(inputSpecs(), key).defaultText);
    return texts.find(key)->second;
}

Units unitsOf(const InputTexts& texts) { return inputText(texts, "units") == "si" ? Units::Si : Units::Us; }

std::variant<Inputs, Refused> readInputs(const InputTexts& texts)
{
    // Only the first refusal is kept. After it the readers below return 0 at once, so the order of
    // the calls decides which message the user sees.
    std::optional<Refused> refusal;
    auto refuse = [&](std::string_view key, const std::string& why) {
        if (!refusal)
            refusal = Refused {std::string(key), std::string(key) + ": " + why};
    };
    auto number = [&](std::string_view key) -> double {
        if (refusal)
            return 0;
        const std::string text = inputText(texts, key);
        if (text.empty()) {
            refuse(key, std::string(codes::inputNamed(inputSpecs(), key).symbol) + " must be given");
            return 0;
        }
        try {
            const ParsedReal parsed = parseReal(text);
            if (parsed.errorPosition != 0) {
                refuse(key, text::quotedValue(text) + " is not a number (position " + std::to_string(parsed.errorPosition) + ")");
                return 0;
            }
            // Stays inside the try, so that a Failure from the conversion to double is refused
            // like one from the parsing.
            return toDouble(Ext(parsed.value));
        } catch (const Failure&) {
            refuse(key, text::quotedValue(text) + " is too large a number");
            return 0;
        }
    };
    auto choice = [&](std::string_view key, std::span<const std::string_view> choices) -> std::size_t {
        if (refusal)
            return 0;
        const std::string text = inputText(texts, key);
        for (std::size_t i = 0; i < choices.size(); ++i)
            if (choices[i] == text)
                return i;
        std::string list;
        for (std::string_view c : choices)
            list += (list.empty() ? "" : ", ") + std::string(c);
        refuse(key, text::quotedValue(text) + " is not one of " + list);
        return 0;
    };
    Inputs in;
    // Read first, since the yield stress of a listed steel and the default wc both depend on the
    // units.
    in.units = choice("units", kUnitChoices) == 0 ? Units::Us : Units::Si;
    in.D = number("d");
    in.Lc = number("l");
    in.Pr = number("n");
    in.Mr = number("m");
    // A missing f′c is refused after the rules' own refusals of D, Lc and Pr.
    in.fcGiven = !inputText(texts, "fpc").empty();
    if (in.fcGiven)
        in.fc = number("fpc");
    const std::size_t steel = choice("steel", steelChoices());
    // Only this branch fills in.steel; an Fy given as a number leaves it empty, which the report
    // later reads as "Fy given". The steel's name must be a listed one in either case.
    if (!refusal && inputText(texts, "fy") == kFromSteel) {
        in.Fy = yieldStress(steels()[steel], in.units);
        in.steel = std::string(steels()[steel].name);
    } else {
        in.Fy = number("fy");
    }
    in.wc = number("wc");
    // Only the default is converted: 145 × 16.01846 = 2322.68 kg/m³. A wc given in an SI run is
    // already in kg/m³ and stays as it is.
    if (!refusal && in.units == Units::Si && takesDefault(texts, "wc"))
        store(in.wc, Ext(in.wc) * Ext(kilogramsPerCubicMetrePerPcf()));
    in.tube = choice("tube", kTubeChoices) == 0 ? Tube::Erw : Tube::Seamless;
    in.method = choice("method", kMethodChoices) == 0 ? Method::Lrfd : Method::Asd;
    // Must come before refusalOf: after a refusal the fields hold placeholder zeros, which the
    // rules would judge as real values.
    if (refusal)
        return *refusal;
    // The rules name an input by its symbol, the front ends by its key, so a refusal of Pr goes
    // out under "n". A name that is in no spec is passed on unchanged.
    if (const auto refused = refusalOf(in)) {
        for (const InputSpec& s : inputSpecs())
            if (s.symbol == refused->input)
                return Refused {std::string(s.key), std::string(s.key) + ": " + refused->reason};
        return Refused {refused->input, refused->reason};
    }
    return in;
}

std::optional<double> nominalWallOf(std::string_view text, Units units)
{
    std::optional<double> inches;
    double value = 0;
    if (units == Units::Si) {
        if (const auto mm = parsedNumber(text)) {
            // 8 mm becomes 0.31496 in.
            store(value, Ext(*mm) / Ext(25.4L));
            inches = value;
        }
    } else if (const auto slash = text.find('/'); slash != std::string_view::npos) {
        // "5/16" or "1 1/8": a whole number of inches, a space, a fraction.
        const auto space = text.find(' ');
        // "1 1/8" splits at the space into 1 and 1/8, giving 1.125; "5/16" has no space, so its
        // whole part is 0 and the result 0.3125.
        const std::string_view whole = space == std::string_view::npos ? std::string_view("0") : text.substr(0, space);
        const std::string_view fraction = space == std::string_view::npos ? text : text.substr(space + 1);
        const auto fracSlash = fraction.find('/');
        const auto w = wholeNumber(whole), num = wholeNumber(fraction.substr(0, fracSlash)),
                   den = wholeNumber(fraction.substr(fracSlash + 1));
        // The test of fracSlash is needed for a text such as "1/8 1": its part after the space has
        // no slash, and substr(npos + 1) starts again at 0, so both numbers would read as 1.
        if (w && num && den && *den > 0 && fracSlash != std::string_view::npos) {
            store(value, Ext(*w) + Ext(*num) / Ext(*den));
            inches = value;
        }
    } else {
        inches = parsedNumber(text);
    }
    // Written as a negated > so that a value that is not a number is turned away along with 0 and
    // negative ones.
    if (!inches || !(*inches > 0))
        return std::nullopt;
    return inches;
}

}  // namespace valdrin::aisc360
