#include "startup.h"

#include <QApplication>

#include "application_icon.h"
#include "codes/cecs28_90/rules/texts.h"
#include "fonts/fonts.h"
#include "ui/common/context_menu_key.h"
#include "ui/common/interface_language.h"
#include "ui/common/window_colours.h"
#include "ui/main/main_window.h"

namespace valdrin::app {

std::unique_ptr<ui::MainWindow> startApplication(QApplication& app)
{
    // The application name only; a display name would be appended to every caption.
    QApplication::setApplicationName(QString::fromUtf8(text::kApplicationTitle));
    // The settings (the last report's project and member) go to Valdrin/Valdrin.conf.
    QApplication::setOrganizationName(QString::fromUtf8(text::kApplicationTitle));
    // The interface's language (the locale's, or the one chosen), Qt's own dialogs,
    // menus and buttons with it.
    ui::installInterfaceLanguage(app, ui::interfaceLanguage());
    ui::openContextMenusWithShiftF10(app);
    // One light look whatever the desktop's theme.
    ui::useWindowPaletteEverywhere();
    // Ties the windows to the menu entry (Wayland's app id; X11 uses the class "Valdrin").
    QGuiApplication::setDesktopFileName(QStringLiteral("org.valdrin.Valdrin"));
    QApplication::setWindowIcon(applicationIcon());
    fonts::installFontSubstitutes();
    return std::make_unique<ui::MainWindow>();
}

}  // namespace valdrin::app
