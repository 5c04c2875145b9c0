#include "fonts.h"

#include <QStringList>

namespace valdrin::ui {

namespace {

// Song (serif) CJK faces for 宋体, the first installed with fonts-noto-cjk.
const QStringList& songStandIns()
{
    static const QStringList faces{QStringLiteral("Noto Serif CJK SC"), QStringLiteral("Noto Serif CJK"),
                                   QStringLiteral("AR PL UMing CN"), QStringLiteral("Noto Sans CJK SC")};
    return faces;
}

}  // namespace

void installFontSubstitutes()
{
    QFont::insertSubstitutions(QStringLiteral("宋体"), songStandIns());
    QFont::insertSubstitutions(QStringLiteral("Arial"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
}

QFont songFont(int pixels, bool bold)
{
    // Reached through the substitution alone, the face may draw a text of Latin digits
    // ("500" in an edit field) from a sans fallback at some sizes, beside serif CJK
    // labels. Naming the stand-ins in the family list keeps every text in the one face.
    QFont font(QStringLiteral("宋体"));
    font.setFamilies(QStringList{QStringLiteral("宋体")} + songStandIns());
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

}  // namespace valdrin::ui
