#pragma once
// The language of the interface: Simplified Chinese (the program's own texts, which are
// written in it) or English (Qt's translation valdrin_en.qm, built from
// src/ui/translations/valdrin_en.ts and carried in the program). Chinese for a zh_*
// locale and when no locale is set, English for any other, unless the user chose one in
// the menu 语言 / Language, which is remembered (settings key "language": "zh", "en").
// Qt's own dialogs follow. Reports stay in their code's language and valdrin-cli's
// messages as they are.

#include <QString>

class QCoreApplication;

namespace valdrin::ui {

enum class Language { Chinese, English };

// The remembered choice, else the locale's.
Language interfaceLanguage();
// Remembers a choice; it takes effect at the next start.
void rememberLanguage(Language language);

// Installs the translators of language: the program's English, or Qt's own Chinese.
// False when a translation is not there (the texts then stay as written).
bool installInterfaceLanguage(QCoreApplication& app, Language language);

// A text of the interface in its language: the Chinese source, or its translation.
QString translated(const char* source);

}  // namespace valdrin::ui
