#include "interface_language.h"

#include <QCoreApplication>
#include <QLocale>
#include <QSettings>
#include <QTranslator>

#include "qt_translations.h"

namespace valdrin::ui {

namespace {
const QString kLanguageKey = QStringLiteral("language");
// The one translation context of the program's texts.
constexpr const char* kContext = "Valdrin";
}  // namespace

Language interfaceLanguage()
{
    const QString chosen = QSettings().value(kLanguageKey).toString();
    if (chosen == QLatin1String("zh"))
        return Language::Chinese;
    if (chosen == QLatin1String("en"))
        return Language::English;
    // No locale set reads as "C", Qt's default locale.
    const QLocale locale = QLocale::system();
    return locale.language() == QLocale::Chinese || locale.language() == QLocale::C ? Language::Chinese
                                                                                      : Language::English;
}

void rememberLanguage(Language language)
{
    QSettings().setValue(kLanguageKey, language == Language::English ? QStringLiteral("en") : QStringLiteral("zh"));
}

bool installInterfaceLanguage(QCoreApplication& app, Language language)
{
    if (language == Language::Chinese)
        return installQtChineseTexts(app);
    auto* translator = new QTranslator(&app);
    if (!translator->load(QStringLiteral(":/i18n/valdrin_en.qm"))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

QString translated(const char* source) { return QCoreApplication::translate(kContext, source); }

}  // namespace valdrin::ui
