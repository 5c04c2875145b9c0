#pragma once
// The program's start-up from the application object to the main window, not yet
// shown: the program and the start-up benchmark both go through it, so that what the
// benchmark times is what the program does.

#include <memory>

class QApplication;

namespace valdrin::ui {
class MainWindow;
}

namespace valdrin::app {

// Names the application, installs Qt's Chinese texts, Shift+F10, the desktop file
// name, the icon and the font stand-ins, then builds the main window.
std::unique_ptr<ui::MainWindow> startApplication(QApplication& app);

}  // namespace valdrin::app
