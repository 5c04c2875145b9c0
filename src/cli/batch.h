#pragma once
// Runs every row of a CSV batch as its own fresh calculation.

#include <string>
#include <string_view>

#include "options.h"
#include "output_buffer.h"

namespace valdrin::cli {

// Runs the batch text and returns the exit status: the highest among the rows, or the
// usage status for a bad header. Messages for a bad header or malformed rows go to
// errors, one line each.
int runBatch(std::string_view csv, const Options& options, OutputBuffer& out, OutputBuffer& errors);

// Reads a whole file ("-": the given input stream). False, with a one-line reason in
// error, when it cannot be read.
bool readBatchFile(const std::string& name, std::FILE* standardInput, std::string& text, std::string& error);

}  // namespace valdrin::cli
