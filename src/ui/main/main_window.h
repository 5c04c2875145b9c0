#pragma once
// The main window "Valdrin计算器": the column's inputs, the two selection boxes, the
// thickness display and the four buttons. The window owns the one ColumnDesign for the
// whole run and is the calculation's FieldPort: it hands over field texts and reports
// text that is not a real number. All arithmetic lives in the design core.

#include <QDialog>
#include <functional>

#include "design/column_design.h"
#include "design/field_reading.h"
#include "form_controls.h"

class QLineEdit;

namespace valdrin::ui {

class TForm1 : public QDialog, private FieldPort {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);

    // The calculation record (read-only), for whoever needs to look at the last result.
    const ColumnDesign& design() const { return design_; }

    // What "更多..." does with the record: shows the results dialog. Tests put a
    // recorder here.
    using ResultsPresenter = std::function<void(QWidget* owner, const DesignState& state)>;
    void setResultsPresenter(ResultsPresenter presenter);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Event handlers; each body runs inside guarded().
    void FormCreate();
    void CComChange();
    void SteelComChange();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();

    // FieldPort
    std::string fieldText(InputField field) override;
    void rejectText(InputField field, int position) override;

    QLineEdit* fieldEdit(InputField field) const;

    Form1Controls ui_;
    ColumnDesign design_;
    ResultsPresenter resultsPresenter_;
};

}  // namespace valdrin::ui
