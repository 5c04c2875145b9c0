// The batch CSV reader and the output writers' building blocks.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>

#include "cli/csv_reader.h"
#include "cli/json_report.h"

using namespace valdrin::cli;

namespace {

struct Read {
    int line;
    std::vector<std::string> fields;
    std::string error;
    friend bool operator==(const Read&, const Read&) = default;
    friend std::ostream& operator<<(std::ostream& os, const Read& r)
    {
        os << r.line << ":";
        for (const auto& f : r.fields)
            os << " [" << f << "]";
        return os << " " << r.error;
    }
};

std::vector<Read> readAll(std::string_view text)
{
    std::vector<Read> out;
    CsvReader reader(text);
    CsvRecord record;
    while (reader.next(record))
        out.push_back({record.line,
                       std::vector<std::string>(record.fields.begin(), record.fields.begin() + static_cast<long>(record.count)),
                       record.error});
    return out;
}

TEST(CsvReader, QuotedFieldsLineEndingsAndLineNumbers)
{
    EXPECT_EQ(readAll("\xEF\xBB\xBF" "a,b\r\n\"x,\"\"y\"\"\",\r\n\n\"two\nlines\",c\rlast, z "),
              (std::vector<Read>{{1, {"a", "b"}, ""},
                                 {2, {"x,\"y\"", ""}, ""},
                                 {4, {"two\nlines", "c"}, ""},
                                 {6, {"last", " z "}, ""}}));
}

TEST(CsvReader, MalformedRecordsAreReportedAndReadingGoesOn)
{
    EXPECT_EQ(readAll("\"a\"b,c\nd\n\"open,e\nf"),
              (std::vector<Read>{{1, {"a"}, "text after a closing quote"},
                                 {2, {"d"}, ""},
                                 {3, {"open,e\nf"}, "a quoted field is not closed"}}));
    EXPECT_EQ(readAll("a\"b\n"), (std::vector<Read>{{1, {"a\"b"}, ""}}));  // a quote inside is plain text
}

TEST(JsonString, EscapesWhatJsonRequiresAndKeepsUtf8)
{
    OutputBuffer out;
    writeJsonString(out, "q\"b\\s/ 其它 θ\n\r\t\b\f\x01\x1f\x7f");
    EXPECT_EQ(out.text(), "\"q\\\"b\\\\s/ 其它 θ\\n\\r\\t\\b\\f\\u0001\\u001f\x7f\"");
}

TEST(OutputBuffer, RealsAreExactlyPrintfsFormat)
{
    std::vector<double> values = {0.0, -0.0, 1.0, 5013.2001975832054, 1e-310, 4.9e-324, 1e17, 1e16,
                                  123456789012345678.0, 0.1, 1e21, std::numeric_limits<double>::max(),
                                  std::numeric_limits<double>::infinity(),
                                  -std::numeric_limits<double>::infinity()};
    std::mt19937_64 random(7);
    for (int i = 0; i < 20000; ++i) {
        const double x = std::bit_cast<double>(random());
        if (!std::isnan(x))
            values.push_back(x);
        values.push_back(static_cast<double>(random() % 2000000) / 64.0);
    }
    for (double x : values) {
        OutputBuffer out;
        out.real(x);
        char expected[40];
        std::snprintf(expected, sizeof expected, "%.17g", x);
        ASSERT_EQ(out.text(), expected);
    }
}

}  // namespace
