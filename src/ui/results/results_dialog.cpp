#include "results_dialog.h"

#include <QFont>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>

#include "codes/rule_set.h"
#include "fonts/fonts.h"
#include "ui/common/interface_language.h"
#include "ui/common/placement.h"
#include "ui/common/screen_reader.h"
#include "ui/common/window_colours.h"
#include "ui/report_menu/report_actions.h"

namespace valdrin::ui {

namespace {

// Positions are relative to the panel; a line's name, text and tooltip come with its
// figure.
struct LinePlace {
    Figure figure;
    int left;
    int top;
};

// The three labels that draw a Greek letter immediately left of their line; the letter
// and the tooltip are the line's.
struct GreekPlace {
    const char* name;
    Figure line;  // the line it stands in front of
    int left;
    int top;
};

constexpr LinePlace kLines[] = {
    {Figure::Nu, 9, 7},     {Figure::N0, 9, 29},  {Figure::theta, 21, 51}, {Figure::fc, 9, 72},
    {Figure::Ac, 9, 93},    {Figure::fa, 9, 115}, {Figure::Aa, 9, 136},    {Figure::e0, 150, 8},
    {Figure::rc, 150, 30},
    // "l" and "e" sit 5 px below their φ so that they read as subscripts.
    {Figure::phil, 158, 54}, {Figure::phie, 158, 76}, {Figure::dt, 150, 94}, {Figure::rho, 150, 116},
    {Figure::Wa, 150, 137},
};

constexpr GreekPlace kGreek[] = {
    {"label1", Figure::theta, 9, 50},
    {"Label8", Figure::phil, 150, 49},
    {"Label9", Figure::phie, 150, 71},
};

QLabel* placeLabel(QLabel* label, const char* name, int left, int top, const char* hint)
{
    label->setObjectName(QString::fromLatin1(name));
    label->move(left, top);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    if (*hint)
        label->setToolTip(translated(hint));
    label->adjustSize();
    return label;
}

}  // namespace

ResultsDialog::ResultsDialog(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("OKBottomDlg"));
    setWindowTitle(translated("计算结果"));
    // The caption stays the form's own; screen readers hear which code the lines are of.
    const std::string_view code = codes::defaultRuleSet().title();
    setAccessibleDescription(translated("规范：") + QString::fromUtf8(code.data(), static_cast<qsizetype>(code.size())));
    useWindowPalette(this);
    setFont(fonts::songFont(14));
    setFixedSize(313, 216);
    setSizeGripEnabled(false);

    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel2"));
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(1);
    panel->setGeometry(10, 10, 294, 161);

    auto* bevel = new QFrame(panel);
    bevel->setObjectName(QStringLiteral("Bevel1"));
    bevel->setFrameStyle(QFrame::VLine | QFrame::Sunken);
    bevel->setLineWidth(1);
    bevel->setGeometry(139, 2, 2, 156);

    for (const LinePlace& place : kLines) {
        const FigureInfo& info = figureInfo(place.figure);
        placeLabel(new QLabel(panel), info.label, place.left, place.top, info.hint);
    }
    // Linux has no "Symbol" face that turns "q" and "j" into θ and φ, so the letters are
    // drawn as themselves, in the dialog's own face, which has them: same size and
    // baseline as the lines, so θ=… reads as one line and "l" and "e", 5 px lower, read
    // as subscripts of φ. That φ is wider than Symbol's; a letter that would run into its
    // line moves left just enough to end where the line begins. Screen readers skip
    // the letters: each line's accessible name already begins with its letter.
    for (const GreekPlace& place : kGreek) {
        const FigureInfo& info = figureInfo(place.line);
        QLabel* letter = placeLabel(new DecorativeLabel(QString(), panel), place.name, place.left, place.top, info.hint);
        letter->setText(QString::fromUtf8(info.greek));
        letter->adjustSize();
        const QLabel* line = panel->findChild<QLabel*>(QString::fromLatin1(info.label));
        const int overlap = letter->x() + letter->width() - line->x();
        if (overlap > 0)
            letter->move(letter->x() - overlap, letter->y());
    }

    auto* ok = new QPushButton(translated("确  定"), this);
    ok->setObjectName(QStringLiteral("Button1"));
    ok->setGeometry(114, 180, 75, 25);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

void ResultsDialog::fill(const ResultLines& lines)
{
    for (const ResultLine& line : lines) {
        auto* label = findChild<QLabel*>(QString::fromLatin1(line.label));
        Q_ASSERT(label);
        // The line's words in the interface's language ("含钢率:"), its number as printed.
        const char* prefix = figureInfo(line.figure).prefix;
        const QString own = QString::fromUtf8(prefix);
        QString text = QString::fromStdString(line.text);
        if (text.startsWith(own))
            text = translated(prefix) + text.mid(own.size());
        label->setText(text);
        label->adjustSize();
        // Read as one text with its Greek letter ("θ=5.9889"), which another label draws.
        label->setAccessibleName(QString::fromUtf8(line.greek) + text);
    }
}

void ResultsDialog::offerReport(const DesignState& record)
{
    new ReportActions(this, [record] { return record; }, ReportActions::Copy::Offered);
}

void ResultsDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void showResultsDialog(QWidget* owner, const DesignState& state)
{
    // The dialog goes away on every way out: after it closes, and also when a line
    // cannot be computed, in which case it has never been shown. The guarded pointer
    // copes with an owner that took the dialog with it in the meantime.
    QPointer<ResultsDialog> dialog = new ResultsDialog(owner);
    const auto destroy = qScopeGuard([&dialog] { delete dialog.data(); });

    dialog->fill(resultLines(state));
    dialog->offerReport(state);
    centreOnScreen(dialog);
    dialog->exec();
}

}  // namespace valdrin::ui
