#include "gb2312.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>

#include "failure/failure.h"

namespace valdrin::mail {

namespace {

// Length of the UTF-8 sequence at p (1 for a stray byte).
size_t utf8Length(const unsigned char* p, size_t)
{
    const unsigned char lead = p[0];
    if (lead >= 0xF0)
        return 4;
    if (lead >= 0xE0)
        return 3;
    if (lead >= 0xC0)
        return 2;
    return 1;
}

// Length of the GB2312 character at p: two bytes from 0xA1 up, else one, so a line
// end after a stray byte is kept.
size_t gb2312Length(const unsigned char* p, size_t left) { return left >= 2 && p[0] >= 0xA1 && p[1] >= 0xA1 ? 2 : 1; }

using CharacterLength = size_t (*)(const unsigned char*, size_t);

// Qt 6.4's QStringConverter knows no GB2312 without ICU support, so glibc's iconv
// does the conversion.
class Converter {
public:
    Converter(const char* to, const char* from, CharacterLength characterLength)
        : handle_(iconv_open(to, from)), characterLength_(characterLength)
    {
        if (handle_ == reinterpret_cast<iconv_t>(-1))
            throw Failure(FailureKind::CodePageMissing);
    }
    ~Converter() { iconv_close(handle_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    QByteArray convert(const QByteArray& bytes)
    {
        QByteArray out;
        char* in = const_cast<char*>(bytes.constData());
        size_t inLeft = static_cast<size_t>(bytes.size());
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
            const size_t skip = std::min(inLeft, characterLength_(reinterpret_cast<const unsigned char*>(in), inLeft));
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
    CharacterLength characterLength_;
};

}  // namespace

QByteArray toGb2312(const QString& text)
{
    Converter converter("GB2312", "UTF-8", utf8Length);
    return converter.convert(text.toUtf8());
}

QString fromGb2312(const QByteArray& bytes)
{
    Converter converter("UTF-8", "GB2312", gb2312Length);
    return QString::fromUtf8(converter.convert(bytes));
}

}  // namespace valdrin::mail
