#include "gb2312.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>

namespace valdrin::ui {

namespace {

// Length of the UTF-8 sequence that starts with lead (1 for a stray byte).
int sequenceLength(unsigned char lead)
{
    if (lead >= 0xF0)
        return 4;
    if (lead >= 0xE0)
        return 3;
    if (lead >= 0xC0)
        return 2;
    return 1;
}

// Qt 6.4's QStringConverter knows no GB2312 without ICU support, so glibc's iconv
// does the conversion.
class Converter {
public:
    Converter() : handle_(iconv_open("GB2312", "UTF-8"))
    {
        if (handle_ == reinterpret_cast<iconv_t>(-1))
            throw std::runtime_error("GB2312 conversion is not available");
    }
    ~Converter() { iconv_close(handle_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    QByteArray convert(const QByteArray& utf8)
    {
        QByteArray out;
        char* in = const_cast<char*>(utf8.constData());
        size_t inLeft = static_cast<size_t>(utf8.size());
        char buffer[256];
        while (inLeft > 0) {
            char* dest = buffer;
            size_t destLeft = sizeof buffer;
            const size_t done = iconv(handle_, &in, &inLeft, &dest, &destLeft);
            out.append(buffer, static_cast<qsizetype>(dest - buffer));
            if (done != static_cast<size_t>(-1) || errno == E2BIG)
                continue;
            // Not in the code page (EILSEQ) or cut short (EINVAL): one "?" for the
            // character, then carry on after it.
            out.append('?');
            const size_t skip = std::min<size_t>(inLeft, static_cast<size_t>(sequenceLength(static_cast<unsigned char>(*in))));
            in += skip;
            inLeft -= skip;
        }
        char* dest = buffer;
        size_t destLeft = sizeof buffer;
        iconv(handle_, nullptr, nullptr, &dest, &destLeft);
        out.append(buffer, static_cast<qsizetype>(dest - buffer));
        return out;
    }

private:
    iconv_t handle_;
};

}  // namespace

QByteArray toGb2312(const QString& text)
{
    Converter converter;
    return converter.convert(text.toUtf8());
}

}  // namespace valdrin::ui
