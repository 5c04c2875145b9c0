/*
 * Splits CSV text into records in one forward pass over a view, so the text must outlive the
 * reader. next skips empty lines, then gathers fields until a line end, and the helpers move the
 * position and the line count together so that records carry their true starting line. Malformed
 * records are returned with an error text, which malformation checks before it compares the field
 * count with the header's.
 */
#include "csv_reader.h"

namespace valdrin::cli {

CsvReader::CsvReader(std::string_view text) : text_(text)
{
    // Without this skip the three mark bytes would become part of the first header name.
    if (text_.starts_with("\xEF\xBB\xBF"))
        pos_ = 3;
}

// Reuses strings from earlier records, so fields may hold stale entries beyond count. The
// reference is good until the next call, which may reallocate the vector.
std::string& CsvReader::newField(CsvRecord& record)
{
    if (record.count == record.fields.size())
        record.fields.emplace_back();
    std::string& field = record.fields[record.count++];
    field.clear();
    return field;
}

bool CsvReader::atLineEnd() const
{
    return pos_ == text_.size() || text_[pos_] == '\n' || text_[pos_] == '\r';
}

void CsvReader::skipLineEnd()
{
    if (pos_ == text_.size())
        return;
    // CRLF is one line end: two characters are passed but the line count rises by one.
    if (text_[pos_] == '\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n')
        ++pos_;
    ++pos_;
    ++line_;
}

void CsvReader::skipRestOfLine()
{
    while (!atLineEnd())
        ++pos_;
    skipLineEnd();
}

bool CsvReader::next(CsvRecord& record)
{
    // Skipped lines still count, so the record's line matches the text.
    while (pos_ < text_.size() && (text_[pos_] == '\n' || text_[pos_] == '\r'))
        skipLineEnd();
    if (pos_ == text_.size())
        return false;

    record.line = line_;
    record.count = 0;
    record.error.clear();
    for (;;) {
        std::string& field = newField(record);
        if (pos_ < text_.size() && text_[pos_] == '"') {
            ++pos_;
            for (;;) {
                const std::size_t quote = text_.find('"', pos_);
                const std::size_t end = quote == std::string_view::npos ? text_.size() : quote;
                for (std::size_t i = pos_; i < end; ++i) {
                    // Count line breaks inside the field: LF, and CR not followed by LF.
                    if (text_[i] == '\n' || (text_[i] == '\r' && (i + 1 == end || text_[i + 1] != '\n')))
                        ++line_;
                }
                field.append(text_.substr(pos_, end - pos_));
                if (quote == std::string_view::npos) {
                    pos_ = text_.size();
                    record.error = "a quoted field is not closed";
                    return true;
                }
                pos_ = quote + 1;
                // A doubled quote stands for one quote and the field goes on: "a""b" yields a"b.
                if (pos_ < text_.size() && text_[pos_] == '"') {
                    field.push_back('"');
                    ++pos_;
                    continue;
                }
                break;
            }
            if (!atLineEnd() && text_[pos_] != ',') {
                record.error = "text after a closing quote";
                skipRestOfLine();
                return true;
            }
        } else {
            const std::size_t start = pos_;
            while (!atLineEnd() && text_[pos_] != ',')
                ++pos_;
            field.assign(text_.substr(start, pos_ - start));
        }
        if (atLineEnd()) {
            skipLineEnd();
            return true;
        }
        // The loop then starts another field even at a line end, so "a," gives two fields, the
        // second empty.
        ++pos_;  // the comma
    }
}

std::string malformation(const CsvRecord& record, std::size_t headerFields)
{
    if (!record.error.empty())
        return record.error;
    if (record.count != headerFields)
        return std::to_string(record.count) + " fields where the header has " + std::to_string(headerFields);
    return {};
}

}  // namespace valdrin::cli
