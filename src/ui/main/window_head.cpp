/*
 * Builds the strip above the form: a menu bar across the top and, below it, a line naming the
 * design code in use. The widgets are children of the window, which owns them, and the returned
 * struct hands out pointers to them together with the height at which the form starts.
 */
#include "window_head.h"

#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

#include "ui/common/interface_language.h"

namespace valdrin::ui {

namespace {
// The code line's left edge, that of the form's panels.
constexpr int kLineLeft = 12;
}  // namespace

QString codeTitle(const codes::RuleSet& code)
{
    const std::string_view title = code.title();
    // The length is passed because a string_view need not end in a null character.
    return QString::fromUtf8(title.data(), static_cast<qsizetype>(title.size()));
}

QString codeLineText(const codes::RuleSet& code) { return translated("规范：") + codeTitle(code); }

WindowHead buildWindowHead(QWidget* window, int width)
{
    WindowHead h;
    h.menuBar = new QMenuBar(window);
    h.menuBar->setObjectName(QStringLiteral("MenuBar"));
    h.fileMenu = h.menuBar->addMenu(translated("文件(&F)"));
    h.fileMenu->setObjectName(QStringLiteral("FileMenu"));
    h.exitEntry = h.fileMenu->addAction(translated("退出(&X)"));
    h.languageMenu = h.menuBar->addMenu(QStringLiteral("语言 / Language(&L)"));
    h.languageMenu->setObjectName(QStringLiteral("LanguageMenu"));
    h.helpMenu = h.menuBar->addMenu(translated("帮助(&H)"));
    h.helpMenu->setObjectName(QStringLiteral("HelpMenu"));
    h.aboutEntry = h.helpMenu->addAction(translated("关于(&A)..."));
    h.menuBar->setGeometry(0, 0, width, h.menuBar->sizeHint().height());

    // F10 takes the keyboard to the menu bar: its first menu opens.
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), window);
    QMenuBar* bar = h.menuBar;
    // With bar as context, the connection ends when the bar is destroyed, so the captured pointer
    // cannot dangle.
    QObject::connect(f10, &QShortcut::activated, bar, [bar] { bar->setActiveAction(bar->actions().value(0)); });

    h.codeLine = new QLabel(window);
    h.codeLine->setObjectName(QStringLiteral("CodeLabel"));
    // Measured from the window's font, which must therefore be set beforehand.
    const int lineHeight = QFontMetrics(window->font()).height() + 4;
    h.codeLine->setGeometry(kLineLeft, h.menuBar->height(), width - 2 * kLineLeft, lineHeight);
    // A 22 px bar and a 20 px line give 42.
    h.formTop = h.menuBar->height() + lineHeight;
    return h;
}

}  // namespace valdrin::ui
