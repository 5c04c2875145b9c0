#include "dialog_label.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QTextLayout>

namespace valdrin::ui {

DialogLabel::DialogLabel(QWidget* parent) : QLabel(parent)
{
    setAttribute(Qt::WA_NoMousePropagation);
}

int DialogLabel::linePitch() const
{
    const int pixels = font().pixelSize();
    return pixels > 0 ? pixels : fontMetrics().height();
}

void DialogLabel::layOut(QTextLayout& layout) const
{
    QTextOption option(alignment() & Qt::AlignHorizontal_Mask);
    option.setWrapMode(wordWrap() ? QTextOption::WordWrap : QTextOption::NoWrap);
    layout.setTextOption(option);
    // The baseline sits 7/8 of the pitch below the top of the line, where the Song
    // face has it; the ideographs then fill the line from top to bottom.
    const int pitch = linePitch();
    const int baseline = pitch * 7 / 8;
    int index = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine(), ++index) {
        line.setLineWidth(width());
        line.setPosition(QPointF(0, index * pitch + baseline - line.ascent()));
    }
    layout.endLayout();
}

int DialogLabel::lineCount() const
{
    QTextLayout layout(text(), font());
    layOut(layout);
    return layout.lineCount();
}

void DialogLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    QTextLayout layout(text(), font(), this);
    layOut(layout);
    layout.draw(&painter, QPointF(0, 0));
    if (hasFocus()) {
        QStyleOptionFocusRect mark;
        mark.initFrom(this);
        mark.backgroundColor = palette().color(QPalette::Window);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &mark, &painter, this);
    }
}

void DialogLabel::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (focusPolicy() != Qt::NoFocus && event->modifiers() == Qt::NoModifier) {
            event->accept();
            emit clicked();
            return;
        }
        break;
    default:
        break;
    }
    QLabel::keyPressEvent(event);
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
