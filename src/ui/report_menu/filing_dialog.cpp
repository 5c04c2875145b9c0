#include "filing_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ui/common/interface_language.h"
#include "ui/common/window_colours.h"

namespace valdrin::ui {

FilingDialog::FilingDialog(QWidget* owner, const Filing& proposed)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FilingDlg"));
    setWindowTitle(translated("导出计算书"));
    useWindowPalette(this);

    project_ = new QLineEdit(proposed.project, this);
    project_->setObjectName(QStringLiteral("projectEdit"));
    member_ = new QLineEdit(proposed.member, this);
    member_->setObjectName(QStringLiteral("memberEdit"));
    project_->setMinimumWidth(240);

    auto* form = new QFormLayout;
    form->addRow(translated("工程名称:"), project_);
    form->addRow(translated("构件:"), member_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(translated("确定"));
    buttons->button(QDialogButtonBox::Cancel)->setText(translated("取消"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    setFixedSize(sizeHint());

    project_->setFocus();
    project_->selectAll();
}

Filing FilingDialog::filing() const { return {project_->text().trimmed(), member_->text().trimmed()}; }

std::optional<Filing> askFiling(QWidget* owner, const Filing& proposed)
{
    FilingDialog dialog(owner, proposed);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.filing();
}

}  // namespace valdrin::ui
