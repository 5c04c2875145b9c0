#pragma once
// The main window "Valdrin计算器": a menu bar and a line naming the code in use above
// the form: the column's inputs, the two selection boxes, the thickness display and the
// four buttons. With another code than the default chosen (menu "规范"), a panel adds
// that code's inputs (built from its input list), and the calculation, "更多..." and the
// report go through its rule set; with CECS 28:90 the form is the original. With a tube
// catalogue chosen (menu "钢管"), "计  算" designs a section of the catalogue under the
// code in use, the original form's included, and "更多..." and the report show that design. The window owns the one ColumnDesign
// for the whole run and is the calculation's FieldPort: it hands over field texts and
// reports text that is not a real number. All arithmetic lives in the design core.

#include <QDialog>
#include <functional>
#include <optional>

#include "code_choice.h"
#include "codes/cecs28_90/rules/column_design.h"
#include "codes/cecs28_90/rules/field_reading.h"
#include "codes/cecs28_90/rules/selection_lists.h"
#include "codes/rule_set.h"
#include "code_panel.h"
#include "main_window_controls.h"
#include "tube_choice.h"
#include "ui/common/interface_language.h"
#include "window_head.h"

class QLineEdit;

namespace valdrin::ui {

class MainWindow : public QDialog, private FieldPort {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);

    // The calculation record (read-only), for whoever needs to look at the last result.
    const ColumnDesign& design() const { return design_; }

    // What "更多..." does with the record: shows the results dialog. Tests put a
    // recorder here.
    using ResultsPresenter = std::function<void(QWidget* owner, const DesignState& state)>;
    void setResultsPresenter(ResultsPresenter presenter);

protected:
    // Enter runs the calculation, Esc ends the program (see the definition).
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Event handlers; each body runs inside guarded(), so a failure reaches the
    // general error report and abandons only that handler.
    void selectFirstEntries();  // on creation: "C30" and "3号钢", without change handlers
    void onConcreteChanged();   // enables the custom concrete group for "其它" only
    void onSteelChanged();      // enables the custom steel group for "其它" only
    void onCalculate();         // "计  算": the thickness search, then the display or a warning
    void onAbout();             // "关  于": the About dialog
    void onExit();              // "退  出": closes the window, which ends the program
    void onMore();              // "更多...": the results of the last calculation
    void onCodeChosen(const codes::RuleSet* code);  // "规范": remembers the code and shows its inputs
    void offerLanguages();                          // the entries of "语言 / Language"
    void onLanguageChosen(Language language);       // remembers it for the next start
    void onTubesChosen();                           // "钢管": names the catalogue, clears the answer

    // Whether the window shows its original form, the default code's.
    bool originalForm() const;
    // Shows the inputs of code: its panel and the window grown to hold it, or the
    // original window; the inputs the code does not read are disabled.
    void applyCode(const codes::RuleSet& code);
    // "计  算" through the seam: under a code of its own panel, or with a catalogue's
    // tubes under any code; the search on the fields' texts.
    void calculateWithCode();
    // The texts of the inputs of the code in use: its panel's and the window's fields, or
    // the original form's fields and boxes under the default code.
    codes::InputTexts codeTexts() const;
    // The control an input of the code in use is typed into, or none.
    QWidget* inputControl(const std::string& key) const;
    // The code line: the code in use and the catalogue chosen.
    void showCodeLine();
    // The report of the last calculation under the chosen code.
    report::Report currentReport(const report::ReportHeader& header) const;

    // FieldPort
    std::string fieldText(InputField field) override;
    void rejectText(InputField field, std::size_t position) override;
    void rejectValue(InputField field, const char* warning) override;

    // The entry a box's text names (picked, or typed as an entry's name or alias), made
    // the box's selection; -1 after a warning when the text names none.
    int selectedEntry(SelectionBox* box, const SelectionList& list);
    // Moves the focus to a control after a warning; a disabled or hidden one fails.
    void focusAfterWarning(QWidget* control);

    QLineEdit* fieldEdit(InputField field) const;
    // Sets the thickness display, for the eye and for screen readers (with the code in
    // use and the catalogue's section, if any), and has it announced without moving the
    // focus.
    void showThickness(const QString& text, const QString& section = {});

    WindowHead head_;
    MainWindowControls controls_;
    CodeMenu* codeMenu_ = nullptr;
    TubeMenu* tubeMenu_ = nullptr;
    ColumnDesign design_;
    ResultsPresenter resultsPresenter_;
    const codes::RuleSet* code_ = &codes::defaultRuleSet();
    std::optional<CodePanel> codePanel_;  // the chosen code's, when it is not the default
    // The last calculation through the seam (under the chosen code, or with a catalogue
    // under the default one) that reached a design.
    std::optional<codes::CodeDesign> codeDesign_;
};

}  // namespace valdrin::ui
