#pragma once
// Collects output text and hands it to a stdio stream in large pieces, so writing
// many rows costs no flush per line. Without a stream the text is kept (for tests).

#include <cstdio>
#include <string>
#include <string_view>

namespace valdrin::cli {

class OutputBuffer {
public:
    explicit OutputBuffer(std::FILE* file = nullptr) : file_(file) {}
    ~OutputBuffer() { flush(); }
    OutputBuffer(const OutputBuffer&) = delete;
    OutputBuffer& operator=(const OutputBuffer&) = delete;

    OutputBuffer& operator<<(std::string_view s)
    {
        text_.append(s);
        return *this;
    }
    OutputBuffer& operator<<(char c)
    {
        text_.push_back(c);
        return *this;
    }
    OutputBuffer& operator<<(int n);
    // A double in C's "%.17g" form ("inf", "-inf", "-0" included).
    OutputBuffer& real(double x);

    // Called between rows: passes the text on once enough has gathered.
    void rowDone()
    {
        if (file_ && text_.size() >= kChunk)
            flush();
    }
    void flush();

    const std::string& text() const { return text_; }

private:
    static constexpr std::size_t kChunk = 1 << 16;
    std::FILE* file_;
    std::string text_;
};

}  // namespace valdrin::cli
