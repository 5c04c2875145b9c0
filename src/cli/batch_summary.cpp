#include "batch_summary.h"

#include <string>

#include "code_output.h"
#include "diagnostics.h"

namespace valdrin::cli {

BatchSummary::BatchSummary()
{
    for (int i = 0; i <= static_cast<int>(RunOutcome::Refused); ++i)
        counts_.emplace_back(outcomeName(static_cast<RunOutcome>(i)), 0);
    counts_.emplace_back(codeOutcomeName(codes::CodeOutcome::BeyondRange), 0);
}

void BatchSummary::count(RunOutcome outcome) { countNamed(outcomeName(outcome)); }

void BatchSummary::count(codes::CodeOutcome outcome) { countNamed(codeOutcomeName(outcome)); }

void BatchSummary::countNamed(std::string_view name)
{
    for (auto& [known, n] : counts_)
        if (known == name) {
            ++n;
            return;
        }
    counts_.emplace_back(name, 1);
}

void BatchSummary::write(OutputBuffer& errors) const
{
    long rows = members_ ? 0 : malformed_;
    for (const auto& [name, n] : counts_)
        rows += n;
    const char* item = members_ ? (rows == 1 ? " member" : " members") : (rows == 1 ? " row" : " rows");
    std::string line = std::to_string(rows) + item;
    const char* separator = ": ";
    auto part = [&](long n, const std::string& name) {
        if (n == 0)
            return;
        line += separator + std::to_string(n) + ' ' + name;
        separator = ", ";
    };
    for (const auto& [name, n] : counts_)
        part(n, name);
    part(malformed_, members_ ? (malformed_ == 1 ? "malformed row" : "malformed rows") : "malformed");
    writeDiagnostic(errors, line);
}

}  // namespace valdrin::cli
