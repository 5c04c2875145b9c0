#include "output_buffer.h"

#include <charconv>

namespace valdrin::cli {

OutputBuffer& OutputBuffer::operator<<(int n)
{
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
    text_.append(digits, end);
    return *this;
}

OutputBuffer& OutputBuffer::real(double x)
{
    char digits[40];
    const int n = std::snprintf(digits, sizeof digits, "%.17g", x);
    text_.append(digits, static_cast<std::size_t>(n));
    return *this;
}

void OutputBuffer::flush()
{
    if (!file_ || text_.empty())
        return;
    std::fwrite(text_.data(), 1, text_.size(), file_);
    std::fflush(file_);
    text_.clear();
}

}  // namespace valdrin::cli
