#pragma once
// The character encoding of a batch file. Spreadsheets save CSV as UTF-8 (often with a
// byte-order mark) or, on Chinese Windows, in the ANSI code page GBK, which GB18030
// contains. The batch is read as UTF-8 whatever it was saved in.

#include <cstddef>
#include <string>
#include <string_view>

namespace valdrin::cli {

enum class BatchEncoding { Detect, Utf8, Gb18030 };

// "utf-8" and "gb18030" in any letter case, "utf8" too; false for any other name.
bool parseBatchEncoding(std::string_view name, BatchEncoding& encoding);

struct DecodedBatch {
    bool ok = true;
    bool readAsGb18030 = false;  // Detect found text that is not UTF-8
    std::string error;           // !ok: why, e.g. "line 3 is not valid GB18030"
};

// Turns text into UTF-8 in place. Detect keeps valid UTF-8 as it is and converts
// anything else from GB18030. A UTF-8 byte-order mark stays (the CSV reader skips it);
// a GB18030 one is dropped.
DecodedBatch decodeBatch(std::string& text, BatchEncoding encoding);

// The 1-based line of text that holds byte offset.
int lineOfOffset(std::string_view text, std::size_t offset);

}  // namespace valdrin::cli
