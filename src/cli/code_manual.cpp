// Prints the design codes' part of valdrin-cli's manual page, in roff.

#include <cstdio>

#include "code_help.h"

int main()
{
    const std::string text = valdrin::cli::codeManualRoff();
    return std::fwrite(text.data(), 1, text.size(), stdout) == text.size() ? 0 : 1;
}
