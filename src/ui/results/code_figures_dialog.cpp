#include "code_figures_dialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "catalogues/catalogue_report.h"
#include "catalogues/section_line.h"
#include "kernel/fixed_point.h"
#include "ui/common/interface_language.h"
#include "ui/common/window_colours.h"
#include "ui/report_menu/report_actions.h"

namespace valdrin::ui {

namespace {

QString valueText(long double value, int decimals, const std::string& unit)
{
    QString text = QString::fromStdString(formatFixed(value, decimals));
    if (!unit.empty())
        text += QLatin1Char(' ') + QString::fromStdString(unit);
    return text;
}

}  // namespace

QStringList codeFigureLines(const codes::CodeDesign& design)
{
    QStringList lines;
    // A catalogue's section first, as the command line prints it.
    if (design.section)
        lines << QString::fromStdString(catalogues::sectionLine(design, interfaceLanguage() == Language::Chinese));
    if (design.thickness > 0)
        lines << QStringLiteral("t = ") + QString::fromStdString(codes::wallText(design));
    else if (!design.message.empty())
        lines << QString::fromStdString(design.message);
    for (const codes::NamedFigure& figure : design.figures)
        lines << QString::fromStdString(figure.symbol) + QStringLiteral(" = ") +
                     valueText(figure.value, figure.decimals, figure.unit);
    if (!design.governing.empty()) {
        QString governing = translated("控制验算：") + QString::fromStdString(design.governing);
        if (design.utilisation)
            governing += translated("，利用率 ") + QString::fromStdString(formatFixed(*design.utilisation, 3));
        lines << governing;
    }
    if (!design.conditions.empty())
        lines << translated("适用条件：");
    for (const Condition& c : design.conditions)
        lines << QStringLiteral("  %1 = %2  %3  %4（%5）")
                     .arg(QString::fromStdString(c.quantity), QString::fromStdString(formatFixed(c.value, c.decimals)),
                          QString::fromStdString(c.limit), c.holds ? translated("满足") : translated("不满足"),
                          QString::fromStdString(c.reference));
    return lines;
}

void showCodeFiguresDialog(QWidget* owner, const codes::RuleSet& code, const codes::CodeDesign& design)
{
    QDialog dialog(owner);
    dialog.setObjectName(QStringLiteral("CodeFigures"));
    const std::string_view title = code.title();
    dialog.setWindowTitle(
        translated("计算结果（%1）").arg(QString::fromUtf8(title.data(), static_cast<qsizetype>(title.size()))));
    useWindowPalette(&dialog);
    auto* layout = new QVBoxLayout(&dialog);
    auto* text = new QPlainTextEdit(codeFigureLines(design).join(QLatin1Char('\n')), &dialog);
    text->setObjectName(QStringLiteral("FiguresText"));
    text->setReadOnly(true);
    // Read-only text still takes the keyboard, so the figures can be walked and copied.
    text->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    text->setAccessibleName(dialog.windowTitle());
    text->setMinimumSize(420, 360);
    // Its menu is the dialog's, with the report entries.
    text->setContextMenuPolicy(Qt::NoContextMenu);
    layout->addWidget(text);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
    buttons->button(QDialogButtonBox::Close)->setText(translated("关闭"));
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    new ReportActions(
        &dialog, [&code, &design](const report::ReportHeader& header) { return catalogues::reportOf(code, design, header); },
        [&design] { return codeFigureLines(design); });
    dialog.exec();
}

}  // namespace valdrin::ui
