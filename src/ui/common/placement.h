#pragma once
// Window placement shared by the dialogs.

#include <QWidget>

namespace valdrin::ui {

// Centres a top-level window, frame included, on the screen of its owner (or the
// primary screen).
void centreOnScreen(QWidget* window);

}  // namespace valdrin::ui
