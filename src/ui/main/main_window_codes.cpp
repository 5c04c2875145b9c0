// The main window under another code than the default: the inputs it does not read
// hidden, the code's panel above the thickness display and the buttons, its
// calculation on the window's fields and the panel's, and its design, which "更多..."
// and the report read; and the design with a catalogue's tubes under any code.

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "codes/cecs28_90/rules/calculation.h"
#include "codes/cecs28_90/rules/selection_lists.h"
#include "codes/cecs28_90/rules/texts.h"
#include "catalogues/section_search.h"
#include "failure/failure.h"
#include "main_window.h"
#include "selection_box.h"
#include "ui/common/error_report.h"
#include "ui/common/interface_language.h"
#include "ui/common/message_box.h"
#include "ui/common/screen_reader.h"

namespace valdrin::ui {

namespace {
// The gaps of the original form: from the materials' row to the thickness display's row,
// from that row to the buttons', and below the buttons.
constexpr int kGapAboveResult = kResultTop - (kMaterialsTop + 95);
constexpr int kButtonsBelowResult = 226 - kResultTop;
constexpr int kBelowResult = kWindowHeight - kResultTop;

// The window's own fields that a code may read its inputs d, n and m from.
constexpr std::pair<std::string_view, QLineEdit* MainWindowControls::*> kWindowFields[] = {
    {"d", &MainWindowControls::diameterEdit}, {"n", &MainWindowControls::forceEdit}, {"m", &MainWindowControls::momentEdit}};

// The 1990 form's controls by the key of the default code's input each one gives: its
// four fields, its two boxes and their custom strengths.
std::array<std::pair<std::string, QWidget*>, 8> formInputs(const MainWindowControls& c)
{
    return {{{"d", c.diameterEdit},
             {"le", c.lengthEdit},
             {"n", c.forceEdit},
             {"m", c.momentEdit},
             {"concrete", c.concreteBox},
             {"fc", c.concreteStrengthEdit},
             {"steel", c.steelBox},
             {"fa", c.steelStrengthEdit}}};
}

// Whether code reads the input key from the window's own field.
bool readsWindowField(const codes::RuleSet& code, std::string_view key)
{
    for (const codes::InputSpec& input : code.inputs())
        if (input.key == key)
            return readFromWindowField(input);
    return false;
}

void setAllVisible(const QList<QWidget*>& widgets, bool visible)
{
    for (QWidget* w : widgets)
        w->setVisible(visible);
}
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
    MainWindowControls& c = controls_;

    // The inputs the code does not read are hidden: under another code than the
    // default, its own length and materials come from its panel.
    const bool diameter = original || readsWindowField(code, "d");
    const bool force = original || readsWindowField(code, "n");
    const bool moment = original || readsWindowField(code, "m");
    c.diameterEdit->setVisible(diameter);
    setAllVisible(c.diameterLabels, diameter);
    c.lengthEdit->setVisible(original);
    setAllVisible(c.lengthLabels, original);
    c.forceEdit->setVisible(force);
    setAllVisible(c.forceLabels, force);
    c.momentEdit->setVisible(moment);
    setAllVisible(c.momentLabels, moment);
    c.geometryPanel->setVisible(diameter || original);
    c.loadsPanel->setVisible(force || moment);
    c.concretePanel->setVisible(original);
    c.steelPanel->setVisible(original);

    // In reading order: the window's fields, the code's panel, the thickness and the buttons.
    const int top = head_.formTop;
    int resultTop = top + kResultTop;
    if (!original) {
        const int panelTop = c.geometryPanel->isVisibleTo(this) || c.loadsPanel->isVisibleTo(this)
                                 ? top + kMaterialsTop
                                 : c.geometryPanel->y();
        codePanel_ = buildCodePanel(this, code, panelTop, c.momentEdit);
        codePanel_->panel->show();
        resultTop = codePanel_->panel->geometry().bottom() + 1 + kGapAboveResult;
    }
    c.resultPanel->move(c.resultPanel->x(), resultTop);
    c.moreButton->move(c.moreButton->x(), resultTop);
    for (QWidget* button : {c.calculateButton, c.aboutButton, c.exitButton})
        button->move(button->x(), resultTop + kButtonsBelowResult);
    setFixedSize(kWindowWidth, resultTop + kBelowResult);

    // Tab follows the reading order; the original form keeps its own.
    if (original) {
        setOriginalTabOrder(c);
    } else {
        QList<QWidget*> order = {c.diameterEdit, c.forceEdit, c.momentEdit};
        for (const auto& [key, control] : codePanel_->controls)
            order << control;
        order << c.moreButton << c.calculateButton << c.aboutButton << c.exitButton;
        for (qsizetype i = 1; i < order.size(); ++i)
            QWidget::setTabOrder(order[i - 1], order[i]);
    }

    setAllEnabled(c.concreteCustomGroup, original && c.concreteBox->currentIndex() == concreteList().customIndex);
    setAllEnabled(c.steelCustomGroup, original && c.steelBox->currentIndex() == steelList().customIndex);

    // A thickness of the other code is no answer under this one.
    c.thicknessDisplay->setText(QStringLiteral("  mm"));
    c.thicknessDisplay->setAccessibleName(thicknessDisplayName(c.thicknessDisplay->text(), {}));
    showCodeLine();
    codeMenu_->check(code);
    QWidget* first = codePanel_ ? codePanel_->first() : nullptr;
    (first ? first : c.lengthEdit)->setFocus(Qt::OtherFocusReason);
}

codes::InputTexts MainWindow::codeTexts() const
{
    const MainWindowControls& c = controls_;
    if (originalForm()) {
        // The inputs the default code reads, from the form as the user left it.
        codes::InputTexts texts;
        for (const auto& [key, control] : formInputs(c)) {
            const auto* box = qobject_cast<const QComboBox*>(control);
            texts.emplace(key, (box ? box->currentText() : static_cast<const QLineEdit*>(control)->text()).toStdString());
        }
        return texts;
    }
    codes::InputTexts texts = codePanel_->texts();
    for (const auto& [key, edit] : kWindowFields)
        if (readsWindowField(*code_, key))
            texts[std::string(key)] = (c.*edit)->text().toStdString();
    return texts;
}

QWidget* MainWindow::inputControl(const std::string& key) const
{
    const MainWindowControls& c = controls_;
    if (originalForm()) {
        for (const auto& [name, control] : formInputs(c))
            if (name == key)
                return control;
        return nullptr;
    }
    for (const auto& [name, edit] : kWindowFields)
        if (name == key && readsWindowField(*code_, name))
            return c.*edit;
    return codePanel_->control(key);
}

void MainWindow::showCodeLine()
{
    QString line = codeLineText(*code_);
    if (const catalogues::Catalogue* catalogue = tubeMenu_->catalogue())
        line += translated("　钢管：") + catalogueTitle(*catalogue);
    head_.codeLine->setText(line);
}

void MainWindow::onTubesChosen()
{
    guarded([&] {
        // A wall found with other tubes is no answer with these.
        codeDesign_.reset();
        controls_.thicknessDisplay->setText(QStringLiteral("  mm"));
        controls_.thicknessDisplay->setAccessibleName(thicknessDisplayName(controls_.thicknessDisplay->text(), {}));
        showCodeLine();
    });
}

void MainWindow::calculateWithCode()
{
    const codes::InputTexts texts = codeTexts();
    const catalogues::Catalogue* catalogue = tubeMenu_->catalogue();
    const codes::CodeDesign result =
        catalogue ? designWithTubes(*code_, texts, *catalogue, tubeMenu_->lightest()) : code_->design(texts);
    if (catalogue && catalogues::foundSection(result)) {
        // The catalogue's wall, named with its section for the ear.
        codeDesign_ = result;
        showThickness(sectionWallText(result), QString::fromStdString(catalogues::sectionName(*result.section)));
        return;
    }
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
            showMessage({translated(text::kInsufficientCaption), QString::fromStdString(result.message),
                         MessageIcon::Warning});
        return;
    case codes::CodeOutcome::Invalid: {
        codeDesign_.reset();
        showMessage({translated(text::kDataErrorCaption), QString::fromStdString(result.message),
                     MessageIcon::Warning});
        QWidget* control = inputControl(result.invalidInput);
        if (!control)
            throw Failure(FailureKind::InternalError, "no field for input " + result.invalidInput);
        focusAfterWarning(control);
        if (auto* box = qobject_cast<QComboBox*>(control))
            control = box->lineEdit();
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
