// The yardstick: an empty Qt dialog of the main window's size, shown, then ended
// after its first paint. With --text it carries one CJK label, which shows what any
// window with text pays for the font database and a CJK face before its first paint.

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <cstring>

#include "first_paint.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QDialog dialog;
    dialog.setFixedSize(357, 262);
    if (argc > 1 && std::strcmp(argv[1], "--text") == 0) {
        QFont font(QStringLiteral("Noto Serif CJK SC"));
        font.setPixelSize(14);
        auto* label = new QLabel(QStringLiteral("钢管外径d"), &dialog);
        label->setFont(font);
        label->move(8, 14);
    }
    new QuitOnFirstPaint(&dialog);
    dialog.show();
    return app.exec();
}
