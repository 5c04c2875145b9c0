// The yardsticks: a plain Qt dialog of the main window's size, shown, then ended after
// its first paint. Without arguments it is empty; with --text it carries one CJK label,
// which shows what any window with text pays for the font database and a CJK face;
// with --controls it carries CJK labels, line edits, editable selection boxes and a
// button in the window's font, which is what any such form pays before its first paint.

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cstring>

#include "first_paint.h"
#include "fonts/fonts.h"

namespace {

void addOneLabel(QDialog& dialog)
{
    QFont font(QStringLiteral("Noto Serif CJK SC"));
    font.setPixelSize(14);
    auto* label = new QLabel(QStringLiteral("钢管外径d"), &dialog);
    label->setFont(font);
    label->move(8, 14);
}

void addControls(QDialog& dialog)
{
    dialog.setFont(valdrin::fonts::songFont(14));
    const QString labels[] = {QStringLiteral("钢管外径d"), QStringLiteral("等效长度Le"), QStringLiteral("轴向压力N"),
                              QStringLiteral("弯  矩M"), QStringLiteral("砼强度等级:"), QStringLiteral("钢材:")};
    const QString fields[] = {QStringLiteral("500"), QStringLiteral("4.5"), QStringLiteral("5000"),
                              QStringLiteral("1000")};
    for (int i = 0; i < 6; ++i) {
        auto* label = new QLabel(labels[i], &dialog);
        label->move(8 + 170 * (i % 2), 14 + 30 * (i / 2));
    }
    for (int i = 0; i < 4; ++i)
        (new QLineEdit(fields[i], &dialog))->setGeometry(90 + 170 * (i % 2), 9 + 30 * (i / 2), 52, 22);
    const QStringList entries[] = {{QStringLiteral("C30"), QStringLiteral("C35"), QStringLiteral("其它")},
                                   {QStringLiteral("3号钢"), QStringLiteral("16Mn钢"), QStringLiteral("其它")}};
    for (int i = 0; i < 2; ++i) {
        auto* box = new QComboBox(&dialog);
        box->setEditable(true);
        box->addItems(entries[i]);
        box->setGeometry(90 + 170 * i, 69, 70, 22);
    }
    (new QPushButton(QStringLiteral("计  算"), &dialog))->setGeometry(44, 226, 75, 25);
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QDialog dialog;
    dialog.setFixedSize(357, 262);
    if (argc > 1 && std::strcmp(argv[1], "--text") == 0)
        addOneLabel(dialog);
    else if (argc > 1 && std::strcmp(argv[1], "--controls") == 0)
        addControls(dialog);
    new QuitOnFirstPaint(&dialog);
    dialog.show();
    return app.exec();
}
