#include "code_panel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "selection_box.h"
#include "ui/common/interface_language.h"

namespace valdrin::ui {

namespace {

// The window's own fields by key, with the unit each is in.
constexpr std::pair<std::string_view, std::string_view> kWindowFields[] = {{"d", "mm"}, {"n", "kN"}, {"m", "kN·m"}};
// Inputs per line of the panel: two, each a label, its control and its unit.
constexpr int kPerLine = 2;
constexpr int kCellsPerInput = 3;

QString qText(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// "phi-t" → "PhiT": the key's words, each with a capital.
QString objectStem(std::string_view key)
{
    QString stem;
    bool capital = true;
    for (char c : key) {
        if (c == '-') {
            capital = true;
            continue;
        }
        stem += capital ? QChar(c).toUpper() : QChar(c);
        capital = false;
    }
    return stem;
}

// What a screen reader says of the input: its symbol, its meaning and its unit.
QString spokenName(const codes::InputSpec& input)
{
    const QString name = translated("%1：%2").arg(qText(input.symbol), qText(input.meaning));
    return input.unit.empty() ? name : translated("%1，%2").arg(name, qText(input.unit));
}

QWidget* controlFor(const codes::InputSpec& input)
{
    if (input.flag) {
        auto* check = new QCheckBox(qText(input.symbol));
        check->setObjectName(objectStem(input.key) + QStringLiteral("Check"));
        check->setChecked(input.defaultText == "1");
        return check;
    }
    if (!input.choices.empty()) {
        auto* box = new SelectionBox;
        box->setObjectName(objectStem(input.key) + QStringLiteral("Box"));
        for (std::string_view choice : input.choices)
            box->addItem(qText(choice));
        box->setCurrentIndex(box->findText(qText(input.defaultText)));
        if (box->currentIndex() < 0)
            box->setEditText(qText(input.defaultText));
        return box;
    }
    auto* edit = new QLineEdit(qText(input.defaultText));
    edit->setObjectName(objectStem(input.key) + QStringLiteral("Edit"));
    edit->setFixedWidth(48);
    return edit;
}

}  // namespace

bool readFromWindowField(const codes::InputSpec& input)
{
    return std::ranges::find(kWindowFields, std::pair(input.key, input.unit)) != std::end(kWindowFields);
}

codes::InputTexts CodePanel::texts() const
{
    codes::InputTexts texts;
    for (const auto& [key, widget] : controls) {
        QString text;
        if (auto* check = qobject_cast<QCheckBox*>(widget))
            text = check->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
        else if (auto* box = qobject_cast<QComboBox*>(widget))
            text = box->currentText();
        else if (auto* edit = qobject_cast<QLineEdit*>(widget))
            text = edit->text();
        texts.insert_or_assign(key, text.toStdString());
    }
    return texts;
}

QWidget* CodePanel::control(std::string_view key) const
{
    for (const auto& [k, widget] : controls)
        if (k == key)
            return widget;
    return nullptr;
}

QWidget* CodePanel::first() const { return controls.empty() ? nullptr : controls.front().second; }

namespace {

// One input's widgets in the panel's grid: its caption (none for a switch, which names
// itself), its control and its unit (none for a pure number).
struct InputRow {
    QLabel* caption = nullptr;
    QWidget* control = nullptr;
    QLabel* unit = nullptr;
};

// Puts the inputs into the grid, perLine inputs to a line.
void layOut(QGridLayout* grid, const std::vector<InputRow>& rows, int perLine)
{
    while (grid->count() > 0)
        delete grid->takeAt(0);
    for (int c = 0; c < grid->columnCount(); ++c)
        grid->setColumnMinimumWidth(c, 0);
    // A gap between the inputs of a line.
    for (int i = 1; i < perLine; ++i)
        grid->setColumnMinimumWidth(i * (kCellsPerInput + 1) - 1, 12);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int row = static_cast<int>(i) / perLine;
        const int column = (static_cast<int>(i) % perLine) * (kCellsPerInput + 1);
        if (!rows[i].caption) {
            grid->addWidget(rows[i].control, row, column, 1, kCellsPerInput);
            continue;
        }
        grid->addWidget(rows[i].caption, row, column);
        grid->addWidget(rows[i].control, row, column + 1);
        if (rows[i].unit)
            grid->addWidget(rows[i].unit, row, column + 2);
    }
    grid->invalidate();
}

}  // namespace

CodePanel buildCodePanel(QWidget* window, const codes::RuleSet& rules, int top, QWidget* last)
{
    CodePanel p;
    p.rules = &rules;
    p.panel = new QFrame(window);
    p.panel->setObjectName(QStringLiteral("CodePanel"));
    p.panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    p.panel->setLineWidth(1);
    auto* grid = new QGridLayout(p.panel);
    grid->setContentsMargins(8, 6, 8, 6);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(4);

    std::vector<InputRow> rows;
    for (const codes::InputSpec& input : rules.inputs()) {
        if (readFromWindowField(input))
            continue;
        InputRow row;
        row.control = controlFor(input);
        row.control->setParent(p.panel);
        row.control->setToolTip(qText(input.meaning));
        row.control->setAccessibleName(spokenName(input));
        // The text inside a box is what has the focus; it is named alike, not by its entry.
        if (auto* box = qobject_cast<QComboBox*>(row.control))
            box->lineEdit()->setAccessibleName(spokenName(input));
        if (!input.flag) {
            row.caption = new QLabel(qText(input.symbol), p.panel);
            row.caption->setBuddy(row.control);
            if (!input.unit.empty())
                row.unit = new QLabel(qText(input.unit), p.panel);
        }
        rows.push_back(row);
        p.controls.emplace_back(std::string(input.key), row.control);
    }

    // Two inputs to a line where they fit in the window's width, else one.
    const int width = window->width() - 2 * 12;
    layOut(grid, rows, kPerLine);
    if (p.panel->minimumSizeHint().width() > width)
        layOut(grid, rows, 1);
    p.panel->setGeometry(12, top, width, p.panel->sizeHint().height());
    p.panel->hide();

    QWidget* previous = last;
    for (const auto& [key, control] : p.controls) {
        QWidget::setTabOrder(previous, control);
        previous = control;
    }
    return p;
}

}  // namespace valdrin::ui
