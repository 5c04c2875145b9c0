#include "gb50936_panel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "codes/gb50936/rules/materials.h"

namespace valdrin::ui {

namespace {

QString qText(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The default text of a GB 50936 input, as valdrin-cli takes it when not given.
QString defaultOf(std::string_view key)
{
    return qText(codes::inputNamed(codes::ruleSetNamed("gb50936-2014")->inputs(), key).defaultText);
}

QLineEdit* addEdit(QGridLayout* grid, const char* name, const char* label, const char* unit, const char* spoken,
                   std::string_view key, int row, int column)
{
    auto* edit = new QLineEdit(defaultOf(key));
    edit->setObjectName(QLatin1String(name));
    edit->setFixedWidth(40);  // as wide as the window's own fields
    edit->setAccessibleName(QString::fromUtf8(spoken));
    auto* caption = new QLabel(QString::fromUtf8(label));
    caption->setBuddy(edit);
    grid->addWidget(caption, row, column);
    grid->addWidget(edit, row, column + 1);
    if (*unit)
        grid->addWidget(new QLabel(QString::fromUtf8(unit)), row, column + 2);
    return edit;
}

template <class Grade, std::size_t Count>
QComboBox* addBox(QGridLayout* grid, const char* name, const char* label, const char* spoken, const Grade (&grades)[Count],
                  std::string_view (*nameOf)(Grade), int row, int column)
{
    auto* box = new QComboBox;
    box->setObjectName(QLatin1String(name));
    for (Grade g : grades)
        box->addItem(qText(nameOf(g)));
    box->setAccessibleName(QString::fromUtf8(spoken));
    auto* caption = new QLabel(QString::fromUtf8(label));
    caption->setBuddy(box);
    grid->addWidget(caption, row, column);
    grid->addWidget(box, row, column + 1);
    return box;
}

}  // namespace

codes::InputTexts Gb50936Panel::texts() const
{
    return {
        {"l", lengthEdit->text().toStdString()},
        {"mu", factorEdit->text().toStdString()},
        {"m1", smallerEdit->text().toStdString()},
        {"sway", swayCheck->isChecked() ? "1" : "0"},
        {"concrete", concreteBox->currentText().toStdString()},
        {"steel", steelBox->currentText().toStdString()},
    };
}

QWidget* Gb50936Panel::control(std::string_view key) const
{
    const std::pair<std::string_view, QWidget*> controls[] = {
        {"l", lengthEdit}, {"mu", factorEdit},        {"m1", smallerEdit},
        {"sway", swayCheck}, {"concrete", concreteBox}, {"steel", steelBox},
    };
    for (const auto& [k, widget] : controls)
        if (k == key)
            return widget;
    return nullptr;
}

Gb50936Panel buildGb50936Panel(QWidget* window, int top, QWidget* last)
{
    using namespace gb50936;
    Gb50936Panel p;
    p.panel = new QFrame(window);
    p.panel->setObjectName(QStringLiteral("GbPanel"));
    p.panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    p.panel->setLineWidth(1);
    auto* grid = new QGridLayout(p.panel);
    grid->setContentsMargins(8, 6, 8, 6);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(4);

    p.codeLabel = new QLabel(QStringLiteral("规范：GB 50936-2014"));
    p.codeLabel->setObjectName(QStringLiteral("CodeLabel"));
    grid->addWidget(p.codeLabel, 0, 0, 1, 5);
    // The numbers on the left, the switch and the materials on the right.
    p.lengthEdit = addEdit(grid, "LEdit", "构件长度L", "m", "构件长度 L, m", "l", 1, 0);
    p.factorEdit = addEdit(grid, "MuEdit", "计算长度系数μ", "", "计算长度系数 μ", "mu", 2, 0);
    p.smallerEdit = addEdit(grid, "M1Edit", "较小端弯矩M1", "kN.m", "较小端弯矩 M1, kN·m，与 M 同号为单曲率", "m1", 3, 0);
    p.swayCheck = new QCheckBox(QStringLiteral("有侧移"));
    p.swayCheck->setObjectName(QStringLiteral("SwayCheck"));
    p.swayCheck->setAccessibleName(QStringLiteral("有侧移框架柱或悬臂柱"));
    grid->addWidget(p.swayCheck, 1, 3, 1, 2);
    p.concreteBox = addBox(grid, "GbConcreteCom", "混凝土:", "混凝土强度等级", kConcreteGrades, concreteGradeName, 2, 3);
    p.steelBox = addBox(grid, "GbSteelCom", "钢材:", "钢材牌号", kSteelGrades, steelGradeName, 3, 3);

    const int width = window->width() - 2 * 12;
    p.panel->setGeometry(12, top, width, p.panel->sizeHint().height());
    p.panel->hide();

    QWidget* const chain[] = {last, p.lengthEdit, p.factorEdit, p.smallerEdit, p.swayCheck, p.concreteBox, p.steelBox};
    for (std::size_t i = 1; i < std::size(chain); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
    return p;
}

}  // namespace valdrin::ui
