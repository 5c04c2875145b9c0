#pragma once
#include <QWidget>

namespace valdrin::ui {

// "关  于": creates a new About dialog owned by owner, shows it modally and destroys it
// when it closes, also when showing it fails.
void showAboutBox(QWidget* owner);

}  // namespace valdrin::ui
