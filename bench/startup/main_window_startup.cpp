// The program's own start-up, through the same function as src/app, ended after the
// main window's first paint.

#include <QApplication>

#include "app/startup.h"
#include "first_paint.h"
#include "ui/main/main_window.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const std::unique_ptr<valdrin::ui::MainWindow> window = valdrin::app::startApplication(app);
    new QuitOnFirstPaint(window.get());
    window->show();
    return app.exec();
}
