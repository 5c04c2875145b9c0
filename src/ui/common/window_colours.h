#pragma once
// The colours the program's windows are drawn in, whatever the desktop's theme: the
// classic light button face behind black labels, white fields, and the blue and red
// texts the windows put on them. A dark desktop theme would otherwise put those blue
// and red texts on a dark face, where they cannot be read.

#include <QColor>
#include <QPalette>

class QWidget;

namespace valdrin::ui {

// The text colours the windows set on top of the palette.
inline const QColor kFieldBlue{0, 0, 255};
// Red dark enough for 4.5:1 against the button face (pure red reaches only 3.5:1).
inline const QColor kDisplayRed{204, 0, 0};

// The light palette every window of the program uses: button face #F0F0F0, black text,
// white fields, and grey text (#666666, 5:1 on the face) for disabled controls.
QPalette windowPalette();

// Gives a top-level window that palette; its children inherit it.
void useWindowPalette(QWidget* window);

// Gives every window of the application that palette, Qt's own dialogs (message boxes,
// the file dialog, printing) included, so that a dark desktop theme leaves the program
// one light look. Every colour is set, so a later change of the desktop's theme, which
// Qt resolves against the application's palette, changes none.
void useWindowPaletteEverywhere();

}  // namespace valdrin::ui
