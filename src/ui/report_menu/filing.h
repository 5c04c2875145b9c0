#pragma once
// Where a report is filed: the project (工程名称) and the member (构件) in its header.
// The window asks for them on each export and remembers the last answer between runs
// (QSettings under the application's organisation and name); the next export proposes
// the project only, since a member is one column's, and printing and the print preview
// file under the remembered project without a member.

#include <QString>

namespace valdrin::ui {

struct Filing {
    QString project;  // 工程名称; empty: none
    QString member;   // 构件, e.g. "KZ1"; empty: none
};

// The last filing given, or two empty texts.
Filing rememberedFiling();
void rememberFiling(const Filing& filing);

}  // namespace valdrin::ui
