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

// std::to_chars with a precision produces exactly what printf does in the C locale,
// several times faster than snprintf (which carries a big-number expansion); a batch
// writes nineteen of these per row.
OutputBuffer& OutputBuffer::real(double x)
{
    char digits[40];
    const auto end = std::to_chars(digits, digits + sizeof digits, x, std::chars_format::general, 17).ptr;
    text_.append(digits, end);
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
