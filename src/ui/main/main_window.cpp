#include "main_window.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "design/calculation.h"
#include "failure/failure.h"
#include "design/texts.h"
#include "selection_box.h"
#include "ui/about/about_dialog.h"
#include "ui/common/error_report.h"
#include "ui/common/message_box.h"
#include "ui/results/results_dialog.h"

namespace valdrin::ui {

namespace {
constexpr int kOtherConcrete = 7;  // "其它" in CCom
constexpr int kOtherSteel = 3;     // "其它" in SteelCom

void setAllEnabled(const QList<QWidget*>& widgets, bool enabled)
{
    for (QWidget* w : widgets)
        w->setEnabled(enabled);
}
}  // namespace

TForm1::TForm1(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      ui_(buildForm1Controls(this)),
      resultsPresenter_(&showResultsDialog)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Valdrin计算器"));
    // Fixed client area; QDialog centres a parentless dialog on the screen when shown.
    setFixedSize(357, 262);

    connect(ui_.CCom, &SelectionBox::changed, this, &TForm1::CComChange);
    connect(ui_.SteelCom, &SelectionBox::changed, this, &TForm1::SteelComChange);
    connect(ui_.Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(ui_.Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(ui_.Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
    connect(ui_.Button4, &QPushButton::clicked, this, &TForm1::Button4Click);
    // "计  算" is the default button: Enter anywhere but on another button presses it.
    ui_.Button1->setDefault(true);
    FormCreate();
}

void TForm1::setResultsPresenter(ResultsPresenter presenter) { resultsPresenter_ = std::move(presenter); }

void TForm1::FormCreate()
{
    guarded([&] {
        // Selecting from code emits no change, so the custom groups stay as built.
        ui_.CCom->setCurrentIndex(0);
        ui_.SteelCom->setCurrentIndex(0);
        ui_.LeEdit->setFocus();
    });
}

void TForm1::keyPressEvent(QKeyEvent* event)
{
    // Keys arrive here when the focused control leaves them: Enter from a field or a
    // box (a focused button presses itself), Esc from anywhere outside an open list.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        ui_.Button1->click();
        return;
    case Qt::Key_Escape:
        event->accept();
        ui_.Button3->click();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

void TForm1::CComChange()
{
    guarded([&] { setAllEnabled(ui_.concreteCustom, ui_.CCom->currentIndex() == kOtherConcrete); });
}

void TForm1::SteelComChange()
{
    guarded([&] { setAllEnabled(ui_.steelCustom, ui_.SteelCom->currentIndex() == kOtherSteel); });
}

void TForm1::Button1Click()
{
    guarded([&] {
        const CalculationOutcome outcome =
            design_.calculate(*this, ui_.CCom->currentIndex(), ui_.SteelCom->currentIndex());
        switch (outcome) {
        case CalculationOutcome::Found:
            ui_.tStr->setText(QString::fromStdString(thicknessText(design_.state().t)));
            break;
        case CalculationOutcome::Insufficient:
            showMessage({QString::fromUtf8(text::kInsufficientCaption), QString::fromUtf8(text::kInsufficientSection),
                         MessageIcon::Warning});
            break;
        case CalculationOutcome::StoppedOnText:
            break;  // the field reading has already said why
        }
    });
}

void TForm1::Button2Click()
{
    guarded([&] { showAboutDialog(this); });
}

void TForm1::Button3Click()
{
    guarded([&] { close(); });
}

void TForm1::Button4Click()
{
    guarded([&] { resultsPresenter_(this, design_.resultsState()); });
}

QLineEdit* TForm1::fieldEdit(InputField field) const
{
    switch (field) {
    case InputField::DEdit: return ui_.DEdit;
    case InputField::LeEdit: return ui_.LeEdit;
    case InputField::NEdit: return ui_.NEdit;
    case InputField::MEdit: return ui_.MEdit;
    case InputField::fcEdit: return ui_.fcEdit;
    case InputField::faEdit: return ui_.faEdit;
    }
    throw Failure(FailureKind::InternalError, std::string("no such field: ") + fieldName(field));
}

std::string TForm1::fieldText(InputField field) { return fieldEdit(field)->text().toStdString(); }

void TForm1::rejectText(InputField field, int position)
{
    showMessage({QString::fromUtf8(text::kDataErrorCaption), QString::fromUtf8(text::kNotARealNumber),
                 MessageIcon::Warning});
    QLineEdit* edit = fieldEdit(field);
    if (!edit->isEnabled() || !edit->isVisible())
        throw Failure(FailureKind::CannotFocus);
    edit->setFocus(Qt::OtherFocusReason);

    // Select the offending character; past the end the caret simply stands after the
    // text. Every character before it is ASCII, so the 1-based position counts UTF-16
    // units as well; a character outside the BMP is selected whole.
    const QString text = edit->text();
    const int start = position - 1;
    if (start >= text.size())
        edit->setCursorPosition(int(text.size()));
    else
        edit->setSelection(start, text.at(start).isHighSurrogate() ? 2 : 1);
}

}  // namespace valdrin::ui
