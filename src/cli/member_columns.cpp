#include "member_columns.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "failure/failure.h"
#include "letter_case.h"
#include "text/outside_text.h"

namespace valdrin::cli {

namespace {

constexpr std::string_view kMemberKey = "member", kCombinationKey = "combination", kStationKey = "station";
constexpr std::string_view kM2Key = "m2", kM3Key = "m3";
// The keys a mapping may name besides the inputs of the codes.
constexpr std::string_view kTableKeys[] = {kMemberKey, kCombinationKey, kStationKey, kM2Key, kM3Key};

// The member column's usual headers when nothing names it: "member", then the member
// marks that name a batch's reports.
constexpr std::string_view kMemberHeaders[] = {"member", "mark", "id", "构件", "构件编号", "编号", "柱号"};
constexpr std::string_view kCombinationHeaders[] = {"combination", "组合", "荷载组合"};

std::string_view trimmed(std::string_view s)
{
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

// The key in its own spelling, or empty when it names nothing a mapping can set.
std::string mapKey(std::string_view key)
{
    for (std::string_view own : kTableKeys)
        if (sameLetters(key, own))
            return std::string(own);
    for (const codes::RuleSet* rules : codes::ruleSets())
        for (const codes::InputSpec& input : rules->inputs())
            if (sameLetters(key, input.key))
                return std::string(input.key);
    return {};
}

std::optional<std::size_t> columnNamed(const std::vector<std::string>& names, std::string_view name)
{
    for (std::size_t i = 0; i < names.size(); ++i)
        if (sameLetters(names[i], name))
            return i;
    return std::nullopt;
}

ColumnMap mapOf(const Options& options)
{
    ColumnMap pairs = options.columnMap;
    if (options.mapFile) {
        std::ifstream file(*options.mapFile, std::ios::binary);
        if (!file)
            throw Failure(FailureKind::UsageError,
                          "--map-file " + text::quotedValue(*options.mapFile) + ": " + std::strerror(errno));
        std::ostringstream text;
        text << file.rdbuf();
        ParsedMap parsed = parseColumnMap(text.str(), '\n');
        if (!parsed.error.empty())
            throw Failure(FailureKind::UsageError,
                          "--map-file " + text::quotedValue(*options.mapFile) + ": " + parsed.error);
        pairs.insert(pairs.end(), parsed.pairs.begin(), parsed.pairs.end());
    }
    if (options.memberColumn)
        pairs.emplace_back(kMemberKey, *options.memberColumn);
    if (options.combinationColumn)
        pairs.emplace_back(kCombinationKey, *options.combinationColumn);
    return pairs;
}

// The option that gave a mapped key, for the message of a column not found.
std::string givenBy(const Options& options, std::string_view key)
{
    if (key == kMemberKey && options.memberColumn)
        return "--member-column";
    if (key == kCombinationKey && options.combinationColumn)
        return "--combination-column";
    return "the mapping";
}

}  // namespace

ParsedMap parseColumnMap(std::string_view text, char separator)
{
    ParsedMap parsed;
    for (std::size_t start = 0; start <= text.size();) {
        std::size_t end = text.find(separator, start);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view pair = trimmed(text.substr(start, end - start));
        start = end + 1;
        if (pair.empty() || (separator == '\n' && pair.starts_with('#')))
            continue;
        const std::size_t eq = pair.find('=');
        const std::string_view key = eq == std::string_view::npos ? pair : trimmed(pair.substr(0, eq));
        const std::string_view column =
            eq == std::string_view::npos ? std::string_view() : trimmed(pair.substr(eq + 1));
        if (eq == std::string_view::npos || key.empty() || column.empty()) {
            parsed.error = text::quotedValue(pair) + " is not KEY=COLUMN";
            return parsed;
        }
        const std::string own = mapKey(key);
        if (own.empty()) {
            parsed.error = "unknown key " + text::quotedValue(key) +
                           " (member, combination, station, N, M, M2, M3 or an input of a code)";
            return parsed;
        }
        parsed.pairs.emplace_back(own, std::string(column));
    }
    return parsed;
}

bool runsByMembers(const Options& options, const CsvRecord& header)
{
    if (options.membersAsked())
        return true;
    for (std::size_t i = 0; i < header.count; ++i)
        for (std::string_view name : kCombinationHeaders)
            if (sameLetters(trimmedCell(header[i]), name))
                return true;
    return false;
}

MemberColumns memberColumnsOf(const CsvRecord& header, const Options& options)
{
    std::vector<std::string> names;
    for (std::size_t i = 0; i < header.count; ++i)
        names.emplace_back(trimmedCell(header[i]));
    const ColumnMap pairs = mapOf(options);
    std::vector<std::optional<std::string>> mapped(names.size());
    for (const auto& [key, column] : pairs) {
        const std::optional<std::size_t> i = columnNamed(names, column);
        if (!i)
            throw Failure(FailureKind::BatchColumnMissing, "column " + text::quotedValue(column) + " that " +
                                                               givenBy(options, key) + " names for " + key);
        mapped[*i] = key;
    }
    // A column that is not mapped but bears a mapped key's name is ignored;
    // with a mapping of the table (not just of the member and combination), so is every
    // column that is not mapped, save those that name the member, the combination, the
    // station or the code: an export's own columns (T for torsion, V2 ...) set nothing.
    const bool tableMapped = !options.columnMap.empty() || options.mapFile;
    auto structural = [](std::string_view name) {
        auto same = [name](std::string_view own) { return sameLetters(name, own); };
        return std::ranges::any_of(kMemberHeaders, same) || std::ranges::any_of(kCombinationHeaders, same) ||
               same(kStationKey) || isCodeColumn(name);
    };
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (mapped[i])
            continue;
        const bool shadowed = std::ranges::any_of(pairs, [&](const auto& p) { return sameLetters(names[i], p.first); });
        if (shadowed || (tableMapped && !structural(names[i])))
            names[i].clear();
    }
    CsvRecord renamed;
    renamed.count = names.size();
    for (std::size_t i = 0; i < names.size(); ++i)
        renamed.fields.push_back(mapped[i] ? *mapped[i] : names[i]);

    MemberColumns c;
    std::optional<std::size_t> member;
    for (std::string_view name : kMemberHeaders)
        if (!member)
            member = columnNamed(renamed.fields, name);
    if (!member)
        throw Failure(FailureKind::BatchColumnMissing,
                      "member column (member, mark, id, 构件, 构件编号, 编号 or 柱号; --member-column names another)");
    c.member = *member;
    for (std::string_view name : kCombinationHeaders)
        if (!c.combination)
            c.combination = columnNamed(renamed.fields, name);
    c.station = columnNamed(renamed.fields, kStationKey);
    c.m2 = columnNamed(renamed.fields, kM2Key);
    c.m3 = columnNamed(renamed.fields, kM3Key);
    // The columns read above set no input of a code.
    for (std::optional<std::size_t> own : {std::optional<std::size_t>(c.member), c.combination, c.station})
        if (own)
            renamed.fields[*own].clear();
    c.inputs = columnsOf(renamed);
    for (std::size_t i = 0; i < c.inputs.keys.size(); ++i) {
        if (c.inputs.keys[i] == "n")
            c.n = i;
        if (c.inputs.keys[i] == "m")
            c.m = i;
    }
    if (c.m && (c.m2 || c.m3))
        throw Failure(FailureKind::BatchColumnTwice,
                      text::quotedValue(names[c.m2 ? *c.m2 : *c.m3]) + " (the moment is given by " +
                          text::quotedValue(names[*c.m]) + ")");
    return c;
}

}  // namespace valdrin::cli
