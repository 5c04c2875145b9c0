#include "bevel_panel.h"

#include <QMouseEvent>
#include <QPainter>
#include <qdrawutil.h>

namespace valdrin::ui {

BevelPanel::BevelPanel(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);  // moves without a pressed button count too
}

void BevelPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    qDrawShadePanel(&painter, rect(), palette(), true, 1);                          // outer, lowered
    qDrawShadePanel(&painter, rect().adjusted(1, 1, -1, -1), palette(), false, 1);  // inner, raised
}

void BevelPanel::mouseMoveEvent(QMouseEvent* event)
{
    emit mouseMoved();
    event->accept();
}

}  // namespace valdrin::ui
