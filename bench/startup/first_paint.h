#pragma once
// Ends the program as soon as a window has painted itself for the first time, so a
// run measures start-up up to a window on screen and nothing after it.

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>

class QuitOnFirstPaint : public QObject {
public:
    explicit QuitOnFirstPaint(QObject* window) : QObject(window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            // Quit once this paint has been flushed to the screen.
            QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool seen_ = false;
};
