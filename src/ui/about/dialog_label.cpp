#include "dialog_label.h"

#include <QMouseEvent>

namespace valdrin::ui {

DialogLabel::DialogLabel(QWidget* parent) : QLabel(parent)
{
    setAttribute(Qt::WA_NoMousePropagation);
}

void DialogLabel::mouseMoveEvent(QMouseEvent* event)
{
    emit mouseMoved();
    event->accept();
}

void DialogLabel::mousePressEvent(QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void DialogLabel::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (click)
        emit clicked();
}

}  // namespace valdrin::ui
