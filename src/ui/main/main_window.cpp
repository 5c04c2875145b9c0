#include "main_window.h"

#include <QAction>
#include <QActionGroup>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "codes/cecs28_90/report/build_report.h"
#include "codes/cecs28_90/rules/calculation.h"
#include "codes/cecs28_90/rules/selection_lists.h"
#include "codes/cecs28_90/rules/texts.h"
#include "catalogues/catalogue_report.h"
#include "catalogues/section_search.h"
#include "codes/rule_set.h"
#include "failure/failure.h"
#include "selection_box.h"
#include "ui/common/error_report.h"
#include "ui/common/interface_language.h"
#include "ui/common/message_box.h"
#include "ui/common/screen_reader.h"
#include "ui/common/window_colours.h"
#include "ui/extras/window_extras.h"
#include "ui/report_menu/report_actions.h"
#include "ui/results/code_figures_dialog.h"
#include "ui/results/results_dialog.h"

namespace valdrin::ui {

MainWindow::MainWindow(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      head_((useFormFont(this), buildWindowHead(this, kWindowWidth))),
      controls_(buildMainWindowControls(this, head_.formTop)),
      resultsPresenter_(&showResultsDialog)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(translated("Valdrin计算器"));
    useWindowPalette(this);
    // Fixed client area, the form's and the head's; QDialog centres a parentless dialog on
    // the screen when shown.
    setFixedSize(kWindowWidth, head_.formTop + kWindowHeight);

    connect(controls_.concreteBox, &SelectionBox::changed, this, &MainWindow::onConcreteChanged);
    connect(controls_.steelBox, &SelectionBox::changed, this, &MainWindow::onSteelChanged);
    connect(controls_.calculateButton, &QPushButton::clicked, this, &MainWindow::onCalculate);
    connect(controls_.aboutButton, &QPushButton::clicked, this, &MainWindow::onAbout);
    connect(controls_.exitButton, &QPushButton::clicked, this, &MainWindow::onExit);
    connect(controls_.moreButton, &QPushButton::clicked, this, &MainWindow::onMore);
    // The report of what "更多..." would show, from the menu bar, the right-click menu and
    // their keys.
    auto* reports = new ReportActions(this, [this](const report::ReportHeader& header) { return currentReport(header); });
    head_.fileMenu->insertActions(head_.exitEntry, reports->reportEntries());
    head_.fileMenu->insertSeparator(head_.exitEntry);
    connect(head_.exitEntry, &QAction::triggered, this, &MainWindow::onExit);
    offerLanguages();
    connect(head_.aboutEntry, &QAction::triggered, this, &MainWindow::onAbout);
    // The code choice, in the menu bar and after the report entries in the right-click menu.
    const codes::RuleSet& remembered = rememberedCode();
    codeMenu_ = new CodeMenu(this, remembered);
    head_.menuBar->insertMenu(head_.languageMenu->menuAction(), codeMenu_->menu());
    connect(codeMenu_, &CodeMenu::chosen, this, &MainWindow::onCodeChosen);
    // The tubes, a submenu after the codes: a fifth menu would push 帮助 out of the
    // 1990 form's narrow menu bar.
    tubeMenu_ = new TubeMenu(this);
    codeMenu_->menu()->addSeparator();
    codeMenu_->menu()->addMenu(tubeMenu_->menu());
    connect(tubeMenu_, &TubeMenu::changed, this, &MainWindow::onTubesChosen);
    head_.codeLine->setText(codeLineText(remembered));
    // "计  算" is the default button: Enter anywhere but on another button presses it.
    controls_.calculateButton->setDefault(true);
    selectFirstEntries();
    if (&remembered != &codes::defaultRuleSet())
        guarded([&] { applyCode(remembered); });
}

void MainWindow::offerLanguages()
{
    auto* group = new QActionGroup(head_.languageMenu);
    const Language current = interfaceLanguage();
    for (const auto& [language, name] : {std::pair(Language::Chinese, QStringLiteral("中文(&Z)")),
                                         std::pair(Language::English, QStringLiteral("English(&E)"))}) {
        QAction* entry = head_.languageMenu->addAction(name);
        entry->setCheckable(true);
        entry->setChecked(language == current);
        group->addAction(entry);
        connect(entry, &QAction::triggered, this, [this, language] { onLanguageChosen(language); });
    }
}

void MainWindow::onLanguageChosen(Language language)
{
    guarded([&] {
        rememberLanguage(language);
        showMessage({QStringLiteral("语言 / Language"),
                     QStringLiteral("界面语言将在下次启动时更改。\nThe interface language changes at the next start."),
                     MessageIcon::Warning});
    });
}

void MainWindow::setResultsPresenter(ResultsPresenter presenter) { resultsPresenter_ = std::move(presenter); }

void MainWindow::selectFirstEntries()
{
    guarded([&] {
        // Selecting from code emits no change, so the custom groups stay as built.
        controls_.concreteBox->setCurrentIndex(0);
        controls_.steelBox->setCurrentIndex(0);
        controls_.lengthEdit->setFocus();
    });
}

void MainWindow::keyPressEvent(QKeyEvent* event)
{
    // Keys arrive here when the focused control leaves them: Enter from a field or a
    // box (a focused button presses itself), Esc from anywhere outside an open list.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        controls_.calculateButton->click();
        return;
    case Qt::Key_Escape:
        event->accept();
        controls_.exitButton->click();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

void MainWindow::onConcreteChanged()
{
    guarded([&] {
        setAllEnabled(controls_.concreteCustomGroup, controls_.concreteBox->currentIndex() == concreteList().customIndex);
    });
}

void MainWindow::onSteelChanged()
{
    guarded([&] { setAllEnabled(controls_.steelCustomGroup, controls_.steelBox->currentIndex() == steelList().customIndex); });
}

void MainWindow::onCalculate()
{
    guarded([&] {
        if (!originalForm() || tubeMenu_->catalogue())
            return calculateWithCode();
        // The form's own search: a catalogue design before it is no longer the answer.
        codeDesign_.reset();
        const int concrete = selectedEntry(controls_.concreteBox, concreteList());
        if (concrete < 0)
            return;
        const int steel = selectedEntry(controls_.steelBox, steelList());
        if (steel < 0)
            return;
        const CalculationOutcome outcome = design_.calculate(*this, concrete, steel);
        switch (outcome) {
        case CalculationOutcome::Found:
            showThickness(QString::fromStdString(thicknessText(design_.state().t)));
            break;
        case CalculationOutcome::Insufficient:
            showMessage({translated(text::kInsufficientCaption), translated(text::kInsufficientSection),
                         MessageIcon::Warning});
            break;
        case CalculationOutcome::StoppedOnText:
            break;  // the field reading has already said why
        }
    });
}

void MainWindow::onAbout()
{
    guarded([&] { windowExtras().showAboutDialog(this); });
}

void MainWindow::onExit()
{
    guarded([&] { close(); });
}

void MainWindow::onMore()
{
    guarded([&] {
        if (codeDesign_)
            return showCodeFiguresDialog(this, *code_, *codeDesign_);
        if (originalForm())
            return resultsPresenter_(this, design_.resultsState());
        throw Failure(FailureKind::NoDesignToReport);
    });
}

report::Report MainWindow::currentReport(const report::ReportHeader& header) const
{
    // A catalogue's design carries its section into the report.
    if (codeDesign_)
        return catalogues::reportOf(*code_, *codeDesign_, header);
    if (originalForm())
        return report::buildReport(design_.resultsState(), header);
    throw Failure(FailureKind::NoDesignToReport);
}

void MainWindow::showThickness(const QString& text, const QString& section)
{
    controls_.thicknessDisplay->setText(text);
    const QString code = codeTitle(*code_);
    const QString name = thicknessDisplayName(text, section.isEmpty() ? code : translated("%1，%2").arg(code, section));
    controls_.thicknessDisplay->setAccessibleName(name);
    controls_.thicknessDisplay->announce();
}

QLineEdit* MainWindow::fieldEdit(InputField field) const
{
    switch (field) {
    case InputField::Diameter: return controls_.diameterEdit;
    case InputField::EffectiveLength: return controls_.lengthEdit;
    case InputField::AxialForce: return controls_.forceEdit;
    case InputField::Moment: return controls_.momentEdit;
    case InputField::ConcreteStrength: return controls_.concreteStrengthEdit;
    case InputField::SteelStrength: return controls_.steelStrengthEdit;
    }
    throw Failure(FailureKind::InternalError, std::string("no such field: ") + fieldName(field));
}

std::string MainWindow::fieldText(InputField field) { return fieldEdit(field)->text().toStdString(); }

void MainWindow::rejectText(InputField field, std::size_t position)
{
    showMessage({translated(text::kDataErrorCaption), translated(text::kNotARealNumber), MessageIcon::Warning});
    QLineEdit* edit = fieldEdit(field);
    focusAfterWarning(edit);

    // Select the offending character; past the end the caret simply stands after the
    // text. Every character before it is ASCII, so the 1-based position counts UTF-16
    // units as well; a character outside the BMP is selected whole.
    const QString text = edit->text();
    const qsizetype start = static_cast<qsizetype>(position) - 1;
    if (start >= text.size())
        edit->setCursorPosition(int(text.size()));
    else
        edit->setSelection(int(start), text.at(start).isHighSurrogate() ? 2 : 1);
}

void MainWindow::rejectValue(InputField field, const char* warning)
{
    showMessage({translated(text::kDataErrorCaption), translated(warning), MessageIcon::Warning});
    QLineEdit* edit = fieldEdit(field);
    focusAfterWarning(edit);
    edit->selectAll();
}

int MainWindow::selectedEntry(SelectionBox* box, const SelectionList& list)
{
    const int entry = list.indexOf(box->currentText().toStdString());
    if (entry < 0) {
        // The list's own warning ("砼强度等级应为列表中的一项(C30, ...)!"), in the
        // interface's language.
        showMessage({translated(text::kDataErrorCaption),
                     translated("%1应为列表中的一项(%2)!")
                         .arg(translated(list.caption.data()), QString::fromStdString(list.namesJoined())),
                     MessageIcon::Warning});
        focusAfterWarning(box);
        if (QLineEdit* edit = box->lineEdit())
            edit->selectAll();
        return -1;
    }
    // A typed entry counts as picked: selected, with the custom fields following it as
    // they follow a pick.
    if (box->currentIndex() != entry) {
        box->setCurrentIndex(entry);
        emit box->changed();
    }
    return entry;
}

void MainWindow::focusAfterWarning(QWidget* control)
{
    if (!control->isEnabled() || !control->isVisible())
        throw Failure(FailureKind::CannotFocus);
    control->setFocus(Qt::OtherFocusReason);
}

}  // namespace valdrin::ui
