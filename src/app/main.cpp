// Valdrin: sizes the steel tube of a concrete-filled circular steel tube column.

#include <QApplication>

#include "command_line.h"
#include "startup.h"
#include "ui/main/main_window.h"

int main(int argc, char** argv)
{
    if (const std::optional<int> answered = valdrin::app::answerCommandLine(argc, argv, stdout))
        return *answered;

    QApplication app(argc, argv);
    const std::unique_ptr<valdrin::ui::MainWindow> window = valdrin::app::startApplication(app);
    window->show();
    app.exec();
    return 0;
}
