#include "batch.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <vector>

#include "batch_summary.h"
#include "column_run.h"
#include "csv_reader.h"
#include "csv_report.h"
#include "exit_status.h"
#include "json_report.h"
#include "letter_case.h"

namespace valdrin::cli {

namespace {

std::string_view trimmed(std::string_view s)
{
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

std::optional<Input> columnInput(std::string_view name)
{
    for (std::size_t i = 0; i < kInputCount; ++i) {
        const auto input = static_cast<Input>(i);
        if (sameLetters(name, inputInfo(input).column))
            return input;
    }
    return std::nullopt;
}

void reportRowError(OutputBuffer& errors, int line, std::string_view message)
{
    errors << "valdrin-cli: batch line " << line << ": " << message << '\n';
}

}  // namespace

int runBatch(std::string_view csv, const Options& options, OutputBuffer& out, OutputBuffer& errors)
{
    CsvReader reader(csv);
    CsvRecord header;
    if (!reader.next(header)) {
        errors << "valdrin-cli: the batch file has no header line\n";
        return kExitUsage;
    }
    if (!header.error.empty()) {
        errors << "valdrin-cli: batch header: " << header.error << '\n';
        return kExitUsage;
    }
    // The input each column sets; other columns are only passed through to the output.
    std::vector<std::optional<Input>> columns;
    std::array<bool, kInputCount> seen{};
    for (std::size_t i = 0; i < header.count; ++i) {
        const std::string_view name = trimmed(header[i]);
        const std::optional<Input> input = columnInput(name);
        if (input) {
            if (seen[static_cast<std::size_t>(*input)]) {
                errors << "valdrin-cli: batch column '" << name << "' appears twice\n";
                return kExitUsage;
            }
            seen[static_cast<std::size_t>(*input)] = true;
        }
        columns.push_back(input);
    }

    CsvReport csvReport(out, options.excel);
    if (!options.json)
        csvReport.writeHeader(header);
    int status = kExitFound;
    BatchSummary summary;
    ColumnInputs inputs;
    RunReport report;
    CsvRecord record;
    std::string message;
    while (reader.next(record)) {
        message.clear();
        if (!record.error.empty())
            message = record.error;
        else if (record.count != columns.size())
            message = std::to_string(record.count) + " fields where the header has " + std::to_string(columns.size());
        if (!message.empty()) {
            reportRowError(errors, record.line, message);
            if (options.json) {
                out << "{\"line\":" << record.line << ",\"outcome\":\"malformed\",\"error\":";
                writeJsonString(out, message);
                out << "}\n";
            } else {
                csvReport.writeMalformed(record, message);
            }
            status = std::max(status, kExitUsage);
            summary.countMalformed();
            out.rowDone();
            continue;
        }

        inputs = options.inputs;
        for (std::size_t i = 0; i < columns.size(); ++i)
            if (columns[i])
                inputs[*columns[i]] = record[i];
        runColumn(inputs, report, nullptr, options.strict);
        if (report.outcome == RunOutcome::Refused)
            reportRowError(errors, record.line, report.message);
        else
            for (const std::string& note : report.notes)
                reportRowError(errors, record.line, note);
        if (options.json)
            writeJsonReport(out, report, record.line);
        else
            csvReport.writeRow(record, report);
        status = std::max(status, exitStatus(report.outcome));
        summary.count(report.outcome);
        out.rowDone();
    }
    summary.write(errors);
    return status;
}

bool readBatchFile(const std::string& name, std::FILE* standardInput, std::string& text, std::string& error)
{
    std::FILE* file = name == "-" ? standardInput : std::fopen(name.c_str(), "rb");
    if (!file) {
        error = "cannot open batch file '" + name + "': " + std::strerror(errno);
        return false;
    }
    text.clear();
    char chunk[1 << 16];
    std::size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, file)) > 0)
        text.append(chunk, n);
    const bool failed = std::ferror(file) != 0;
    const int readErrno = errno;
    if (file != standardInput)
        std::fclose(file);
    if (failed) {
        error = "cannot read batch file '" + name + "': " + std::strerror(readErrno);
        return false;
    }
    return true;
}

}  // namespace valdrin::cli
