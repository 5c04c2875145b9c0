#include "pdf_font_repair.h"

#include <QByteArrayList>
#include <QRegularExpression>
#include <map>
#include <set>
#include <unordered_map>

#include "pdf_edit.h"

namespace valdrin::report_render {

namespace {

using CodeMap = std::map<char16_t, char16_t>;

// For every drawn character whose glyph the face also maps from a lower code point that
// was not drawn: that lower code point -> the drawn character. Code points beyond the
// Basic Multilingual Plane take no part: the writer names glyphs only from within it.
CodeMap misnamedCodePoints(const QString& drawnText, const QList<QRawFont>& faces)
{
    std::set<char16_t> drawn;
    for (QChar c : drawnText)
        if (!c.isSurrogate())
            drawn.insert(c.unicode());
    QString plane;
    for (char32_t u = 1; u < 0x10000; ++u)
        if (u < 0xD800 || u > 0xDFFF)
            plane += QChar(static_cast<char16_t>(u));

    CodeMap misnamed;
    for (const QRawFont& face : faces) {
        if (!face.isValid())
            continue;
        const QList<quint32> glyphs = face.glyphIndexesForString(plane);
        std::unordered_map<quint32, char16_t> lowest;  // glyph -> the code point the writer names it by
        for (qsizetype i = 0; i < plane.size() && i < glyphs.size(); ++i)
            if (glyphs[i] != 0)
                lowest.try_emplace(glyphs[i], plane[i].unicode());
        for (char16_t c : drawn) {
            const QList<quint32> g = face.glyphIndexesForString(QString(QChar(c)));
            if (g.isEmpty() || g[0] == 0)
                continue;
            const auto named = lowest.find(g[0]);
            if (named != lowest.end() && named->second != c && !drawn.count(named->second))
                misnamed.try_emplace(named->second, c);
        }
    }
    return misnamed;
}

QByteArray hex4(unsigned v) { return QByteArray::number(v, 16).toUpper().rightJustified(4, '0'); }

// Rewrites a ToUnicode CMap's mappings as bfchar entries, with the misnamed code points
// replaced. Returns the CMap unchanged when nothing is misnamed.
QByteArray repairedCMap(const QByteArray& cmap, const CodeMap& misnamed)
{
    const qsizetype begin = cmap.indexOf("beginbfrange");
    const qsizetype end = cmap.lastIndexOf("endbfrange");
    if (begin < 0 || end < 0)
        return cmap;
    const qsizetype blockStart = cmap.lastIndexOf('\n', begin) + 1;  // the count before "beginbfrange"
    const qsizetype blockEnd = end + static_cast<qsizetype>(sizeof "endbfrange" - 1);

    // <lo> <hi> <dst>  or  <lo> <hi> [<dst> <dst> ...]
    static const QRegularExpression range(QStringLiteral("<([0-9A-Fa-f]+)>\\s*<([0-9A-Fa-f]+)>\\s*(\\[[^\\]]*\\]|<[0-9A-Fa-f]+>)"));
    static const QRegularExpression token(QStringLiteral("<([0-9A-Fa-f]+)>"));
    std::vector<std::pair<unsigned, QByteArray>> entries;  // code -> destination hex
    bool changed = false;
    const QString text = QString::fromLatin1(cmap.mid(blockStart, blockEnd - blockStart));
    for (auto m = range.globalMatch(text); m.hasNext();) {
        const auto r = m.next();
        const unsigned lo = r.captured(1).toUInt(nullptr, 16), hi = r.captured(2).toUInt(nullptr, 16);
        const QString dst = r.captured(3);
        std::vector<QByteArray> dsts;
        if (dst.startsWith('[')) {
            for (auto t = token.globalMatch(dst); t.hasNext();)
                dsts.push_back(t.next().captured(1).toLatin1());
        } else {
            const unsigned first = dst.mid(1, dst.size() - 2).toUInt(nullptr, 16);
            for (unsigned code = lo; code <= hi; ++code)
                dsts.push_back(hex4(first + (code - lo)));
        }
        for (unsigned i = 0; i < dsts.size() && lo + i <= hi; ++i) {
            QByteArray d = dsts[i];
            if (d.size() == 4)
                if (const auto it = misnamed.find(static_cast<char16_t>(d.toUInt(nullptr, 16))); it != misnamed.end()) {
                    d = hex4(it->second);
                    changed = true;
                }
            entries.emplace_back(lo + i, d);
        }
    }
    if (!changed)
        return cmap;
    QByteArray mappings;
    for (std::size_t i = 0; i < entries.size(); i += 100) {  // at most 100 entries per block
        const std::size_t n = std::min<std::size_t>(100, entries.size() - i);
        mappings += QByteArray::number(static_cast<qulonglong>(n)) + " beginbfchar\n";
        for (std::size_t j = i; j < i + n; ++j)
            mappings += "<" + hex4(entries[j].first) + "> <" + entries[j].second + ">\n";
        mappings += "endbfchar\n";
    }
    return cmap.left(blockStart) + mappings + cmap.mid(blockEnd).mid(cmap.mid(blockEnd).startsWith('\n') ? 1 : 0);
}

int reference(const QByteArray& object, const char* key)
{
    const QRegularExpression re(QString::fromLatin1(key) + QStringLiteral("\\s*\\[?\\s*(\\d+) 0 R"));
    const auto m = re.match(QString::fromLatin1(object));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

QByteArray withBaseFont(QByteArray object, const QByteArray& name)
{
    static const QRegularExpression base(QStringLiteral("/BaseFont /[^\\s/<>\\[\\]()]+"));
    return QString::fromLatin1(object).replace(base, QStringLiteral("/BaseFont /") + QString::fromLatin1(name)).toLatin1();
}

QByteArray streamWith(const QByteArray& data) { return "<< /Length " + QByteArray::number(data.size()) + " >>\nstream\n" + data + "\nendstream\n"; }

QByteArray streamData(const QByteArray& object)
{
    const qsizetype start = object.indexOf("stream\n");
    const qsizetype length = object.mid(object.indexOf("/Length") + 7).trimmed().split(' ').value(0).split('>').value(0).toLongLong();
    return start < 0 ? QByteArray() : object.mid(start + 7, length);
}

}  // namespace

QByteArray repairEmbeddedFonts(const QByteArray& pdf, const QString& drawnText, const QList<QRawFont>& faces)
{
    PdfEdit edit(pdf);
    const CodeMap misnamed = misnamedCodePoints(drawnText, faces);
    static const QRegularExpression fontName(QStringLiteral("/FontName /([^\\s/<>\\[\\]()]+)"));
    for (int n = 0; n < edit.objectCount(); ++n) {
        const QByteArray font = edit.object(n);
        if (!font.startsWith("<< /Type /Font\n/Subtype /Type0"))
            continue;
        const int descendant = reference(font, "/DescendantFonts");
        const int toUnicode = reference(font, "/ToUnicode");
        if (descendant < 0)
            continue;
        const QByteArray cidFont = edit.object(descendant);
        const int descriptor = reference(cidFont, "/FontDescriptor");
        const auto name = fontName.match(QString::fromLatin1(edit.object(descriptor)));
        if (descriptor >= 0 && name.hasMatch() && name.captured(1).contains('+')) {
            const QByteArray tagged = name.captured(1).toLatin1();
            edit.replaceObject(n, withBaseFont(font, tagged));
            edit.replaceObject(descendant, withBaseFont(cidFont, tagged));
        }
        if (toUnicode >= 0 && !misnamed.empty()) {
            const QByteArray cmap = streamData(edit.object(toUnicode));
            const QByteArray repaired = repairedCMap(cmap, misnamed);
            if (repaired != cmap)
                edit.replaceObject(toUnicode, streamWith(repaired));
        }
    }
    return edit.result();
}

}  // namespace valdrin::report_render
