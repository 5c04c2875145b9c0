#pragma once
// What the main window shows above its form: the menu bar (文件, 规范, 钢管,
// 语言 / Language, 帮助) and the line naming the code in use ("规范：CECS 28:90", followed
// by "　钢管：EN 10210-2" with a catalogue chosen). The form below keeps its own layout,
// moved down by the head's height as a whole.
//
// Member      Object name  What
// ----------  -----------  -----------------------------------------------------------
// menuBar     MenuBar      文件(&F), 规范(&C) and 钢管(&T) (added by the window), 帮助(&H)
// fileMenu    FileMenu     the report entries (added by the window), 退出(&X)
// languageMenu LanguageMenu 中文, English (added by the window)
// helpMenu    HelpMenu     关于(&A)...
// codeLine    CodeLabel    规范：<title of the code in use>
//
// F10 opens the first menu, as on the desktops' own windows; Alt and a menu's letter
// open that menu.

#include <QString>

#include "codes/rule_set.h"

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QWidget;

namespace valdrin::ui {

struct WindowHead {
    QMenuBar* menuBar = nullptr;
    QMenu* fileMenu = nullptr;
    QMenu* languageMenu = nullptr;
    QMenu* helpMenu = nullptr;
    QAction* exitEntry = nullptr;
    QAction* aboutEntry = nullptr;
    QLabel* codeLine = nullptr;
    // How far the form lies below the window's top: the menu bar and the code line.
    int formTop = 0;
};

// Builds the head as children of window, at the window's top, across its width.
WindowHead buildWindowHead(QWidget* window, int width);

// "规范：GB 50936-2014"
QString codeLineText(const codes::RuleSet& code);

// The title of a code as the window writes it.
QString codeTitle(const codes::RuleSet& code);

}  // namespace valdrin::ui
