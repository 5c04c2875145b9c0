#pragma once
// valdrin-cli as a function: the arguments (without the program name) in, the output
// and error text out, the exit status returned. Never throws. The output's stream, if
// any, is closed at the end; a write it refuses stops the run and gives the
// write-failure status with the reason on errors.

#include <cstdio>
#include <span>
#include <string_view>

#include "output_buffer.h"

namespace valdrin::cli {

int runCli(std::span<const std::string_view> args, OutputBuffer& out, OutputBuffer& errors,
           std::FILE* standardInput);

}  // namespace valdrin::cli
