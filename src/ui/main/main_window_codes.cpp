// The main window under another code than the default: the code's panel below the
// buttons, its calculation on the window's fields and the panel's, and its design,
// which "更多..." and the report read.

#include <QLineEdit>
#include <QPushButton>
#include <string>
#include <string_view>
#include <utility>

#include "codes/cecs28_90/rules/calculation.h"
#include "codes/cecs28_90/rules/selection_lists.h"
#include "codes/cecs28_90/rules/texts.h"
#include "failure/failure.h"
#include "main_window.h"
#include "selection_box.h"
#include "ui/common/error_report.h"
#include "ui/common/message_box.h"
#include "ui/common/screen_reader.h"

namespace valdrin::ui {

namespace {
// The margin below a code's panel, as the original panels keep from the window's sides.
constexpr int kBottomMargin = 11;

// The window's own fields that every code reads its inputs d, n and m from.
constexpr std::pair<std::string_view, QLineEdit* MainWindowControls::*> kWindowFields[] = {
    {"d", &MainWindowControls::diameterEdit}, {"n", &MainWindowControls::forceEdit}, {"m", &MainWindowControls::momentEdit}};
}  // namespace

void MainWindow::onCodeChosen(const codes::RuleSet* code)
{
    guarded([&] {
        if (code == code_)
            return;
        rememberCode(*code);
        applyCode(*code);
    });
}

bool MainWindow::originalForm() const { return code_ == &codes::defaultRuleSet(); }

void MainWindow::applyCode(const codes::RuleSet& code)
{
    code_ = &code;
    codeDesign_.reset();
    if (codePanel_) {
        delete codePanel_->panel;
        codePanel_.reset();
    }
    const bool original = originalForm();
    if (!original)
        codePanel_ = buildCodePanel(this, code, head_.formTop + kWindowHeight, controls_.moreButton);
    if (codePanel_)
        codePanel_->panel->show();
    setFixedSize(kWindowWidth,
                 original ? head_.formTop + kWindowHeight : codePanel_->panel->geometry().bottom() + 1 + kBottomMargin);

    // Another code takes its own length and materials from its panel.
    controls_.lengthEdit->setEnabled(original);
    controls_.concreteBox->setEnabled(original);
    controls_.steelBox->setEnabled(original);
    setAllEnabled(controls_.concreteCustomGroup,
                  original && controls_.concreteBox->currentIndex() == concreteList().customIndex);
    setAllEnabled(controls_.steelCustomGroup, original && controls_.steelBox->currentIndex() == steelList().customIndex);

    // A thickness of the other code is no answer under this one.
    controls_.thicknessDisplay->setText(QStringLiteral("  mm"));
    controls_.thicknessDisplay->setAccessibleName(thicknessDisplayName(controls_.thicknessDisplay->text(), {}));
    head_.codeLine->setText(codeLineText(code));
    codeMenu_->check(code);
    QWidget* first = codePanel_ ? codePanel_->first() : nullptr;
    (first ? first : controls_.lengthEdit)->setFocus(Qt::OtherFocusReason);
}

codes::InputTexts MainWindow::codeTexts() const
{
    codes::InputTexts texts = codePanel_->texts();
    for (const auto& [key, edit] : kWindowFields)
        texts[std::string(key)] = (controls_.*edit)->text().toStdString();
    return texts;
}

void MainWindow::calculateWithCode()
{
    const codes::CodeDesign result = code_->design(codeTexts());
    switch (result.outcome) {
    case codes::CodeOutcome::Found:
    case codes::CodeOutcome::Insufficient:
        codeDesign_ = result;
        if (result.outcome == codes::CodeOutcome::Found)
            // A whole-mm wall as the form shows its own ("44mm"); a wall of other steps by the
            // code's name for it.
            showThickness(QString::fromStdString(result.wallName.empty()
                                                     ? thicknessText(static_cast<std::int32_t>(result.thickness))
                                                     : result.wallName));
        else
            showMessage({QString::fromUtf8(text::kInsufficientCaption), QString::fromStdString(result.message),
                         MessageIcon::Warning});
        return;
    case codes::CodeOutcome::Invalid: {
        codeDesign_.reset();
        showMessage({QString::fromUtf8(text::kDataErrorCaption), QString::fromStdString(result.message),
                     MessageIcon::Warning});
        QWidget* control = codePanel_->control(result.invalidInput);
        for (const auto& [key, edit] : kWindowFields)
            if (key == result.invalidInput)
                control = controls_.*edit;
        if (!control)
            throw Failure(FailureKind::InternalError, "no field for input " + result.invalidInput);
        focusAfterWarning(control);
        if (auto* edit = qobject_cast<QLineEdit*>(control))
            edit->selectAll();
        return;
    }
    default:
        // An arithmetic failure: its text goes to the general error report.
        codeDesign_.reset();
        reportFailure(result.message);
        return;
    }
}

}  // namespace valdrin::ui
