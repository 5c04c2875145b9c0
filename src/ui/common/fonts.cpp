#include "fonts.h"

#include <QFont>
#include <QStringList>

namespace valdrin::ui {

void installFontSubstitutes()
{
    // A Song (serif) CJK face for 宋体, installed with fonts-noto-cjk.
    QFont::insertSubstitutions(QStringLiteral("宋体"),
                               {QStringLiteral("Noto Serif CJK SC"), QStringLiteral("Noto Serif CJK"),
                                QStringLiteral("AR PL UMing CN"), QStringLiteral("Noto Sans CJK SC")});
    QFont::insertSubstitutions(QStringLiteral("Arial"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
}

}  // namespace valdrin::ui
