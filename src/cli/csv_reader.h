#pragma once
// Reads CSV records from text held in memory: comma-separated fields, fields in double
// quotes may hold commas, line breaks and doubled quotes; lines end in LF, CRLF or CR.
// A UTF-8 byte-order mark at the start is skipped, and so are empty lines.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace valdrin::cli {

struct CsvRecord {
    int line = 0;                     // line on which the record starts (1-based)
    std::size_t count = 0;            // number of fields in this record
    std::vector<std::string> fields;  // the first count entries are the fields;
                                      // kept between records so their storage is reused
    std::string error;                // non-empty: the record is not well formed

    std::string_view operator[](std::size_t i) const { return fields[i]; }
};

// Why a batch row cannot be run: not a well-formed CSV record, or another number of
// fields than the header's; "" when it can.
std::string malformation(const CsvRecord& record, std::size_t headerFields);

class CsvReader {
public:
    explicit CsvReader(std::string_view text);

    // Reads the next record; false at the end of the text. A malformed record (text
    // after a closing quote, a quote left open) is still returned, with its error set;
    // reading goes on at the next line.
    bool next(CsvRecord& record);

private:
    std::string& newField(CsvRecord& record);
    bool atLineEnd() const;
    void skipLineEnd();
    void skipRestOfLine();

    std::string_view text_;
    std::size_t pos_ = 0;
    int line_ = 1;
};

// A cell without the blanks and tabs around it.
inline std::string_view trimmedCell(std::string_view s)
{
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

}  // namespace valdrin::cli
