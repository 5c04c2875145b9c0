// Batch files of any bytes into CsvReader, record by record, checked against a
// reference reading of the same format written as a one-character-at-a-time state
// machine: the fields, the line each record starts on and the malformed records.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "cli/csv_reader.h"

namespace {

struct Record {
    int line = 0;
    std::vector<std::string> fields;
    std::string error;
    bool operator==(const Record&) const = default;
};

// Length of the line end at i: 2 for CR LF, 1 for a lone CR or LF, else 0.
std::size_t lineEndAt(std::string_view t, std::size_t i)
{
    if (i >= t.size() || (t[i] != '\r' && t[i] != '\n'))
        return 0;
    return t[i] == '\r' && i + 1 < t.size() && t[i + 1] == '\n' ? 2 : 1;
}

std::vector<Record> referenceRecords(std::string_view t)
{
    std::vector<Record> records;
    std::size_t i = t.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    int line = 1;
    for (;;) {
        while (std::size_t n = lineEndAt(t, i)) {  // empty lines
            i += n;
            ++line;
        }
        if (i == t.size())
            return records;

        Record r;
        r.line = line;
        enum { FieldStart, Plain, Quoted, QuoteSeen } state = FieldStart;
        std::string field;
        bool recordDone = false;
        while (!recordDone) {
            const bool atEnd = i == t.size();
            const std::size_t lineEnd = lineEndAt(t, i);
            const char c = atEnd ? '\0' : t[i];
            auto endRecord = [&] {
                r.fields.push_back(field);
                i += lineEnd;
                line += lineEnd != 0;
                recordDone = true;
            };
            switch (state) {
            case FieldStart:
            case Plain:
                if (atEnd || lineEnd) {
                    endRecord();
                } else if (c == ',') {
                    r.fields.push_back(field);
                    field.clear();
                    state = FieldStart;
                    ++i;
                } else if (c == '"' && state == FieldStart) {
                    state = Quoted;
                    ++i;
                } else {
                    field += c;
                    state = Plain;
                    ++i;
                }
                break;
            case Quoted:
                if (atEnd) {
                    r.error = "a quoted field is not closed";
                    endRecord();
                } else {
                    if (c == '"')
                        state = QuoteSeen;
                    else
                        field += c;
                    if (c == '\n' || lineEnd == 1)  // a line break inside the field
                        ++line;
                    ++i;
                }
                break;
            case QuoteSeen:
                if (atEnd || lineEnd) {
                    endRecord();
                } else if (c == '"') {
                    field += '"';
                    state = Quoted;
                    ++i;
                } else if (c == ',') {
                    r.fields.push_back(field);
                    field.clear();
                    state = FieldStart;
                    ++i;
                } else {
                    r.error = "text after a closing quote";
                    while (i < t.size() && !lineEndAt(t, i))  // the rest of the line goes
                        ++i;
                    r.fields.push_back(field);
                    const std::size_t skipped = lineEndAt(t, i);
                    i += skipped;
                    line += skipped != 0;
                    recordDone = true;
                }
                break;
            }
        }
        records.push_back(std::move(r));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::vector<Record> expected = referenceRecords(text);

    valdrin::cli::CsvReader reader(text);
    valdrin::cli::CsvRecord record;
    std::size_t n = 0;
    while (reader.next(record)) {
        const Record got{record.line,
                         std::vector<std::string>(record.fields.begin(),
                                                  record.fields.begin() + static_cast<long>(record.count)),
                         record.error};
        if (n >= expected.size() || !(got == expected[n])) {
            std::fprintf(stderr, "csv reader fuzzer: record %zu (line %d, %zu fields, error \"%s\") differs\n", n,
                         got.line, got.fields.size(), got.error.c_str());
            std::abort();
        }
        ++n;
    }
    if (n != expected.size()) {
        std::fprintf(stderr, "csv reader fuzzer: %zu records, expected %zu\n", n, expected.size());
        std::abort();
    }
    return 0;
}
