#include "placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>

namespace valdrin::ui {

void centreOnScreen(QWidget* window)
{
    QWidget* owner = window->parentWidget();
    QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // With the native window made, the frame's size is known where the platform tells it.
    window->winId();
    const QSize outer = window->frameGeometry().size().expandedTo(window->size());
    window->move(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, outer, screen->availableGeometry()).topLeft());
}

}  // namespace valdrin::ui
