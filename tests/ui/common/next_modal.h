#pragma once
// Acting in the modal dialog a step of a window test opens: the dialog is found once the
// event loop shows it, made the active window, handed to the test and closed.

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

// Runs act in the next modal dialog once it is the active window, then closes it if
// act left it open; false when none came.
inline bool inNextModal(const std::function<void(QWidget&)>& act, const std::function<void()>& open)
{
    bool seen = false;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        if (!modal->isActiveWindow()) {
            QApplication::setActiveWindow(modal);
            return;
        }
        timer.stop();
        seen = true;
        act(*modal);
        if (modal->isVisible())
            modal->close();
    });
    timer.start(0);
    open();
    return seen;
}
