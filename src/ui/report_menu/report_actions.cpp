#include "report_actions.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QStringList>
#include <QWidget>

#include "codes/cecs28_90/report/build_report.h"
#include "codes/cecs28_90/rules/result_lines.h"
#include "filing_dialog.h"
#include "ui/common/error_report.h"
#include "ui/common/interface_language.h"
#include "ui/common/message_box.h"
#include "ui/extras/window_extras.h"

namespace valdrin::ui {

namespace {

ReportActions::PathChooser& pathChooser()
{
    static ReportActions::PathChooser chooser;
    return chooser;
}

// The folder of the last export in this run; the documents folder before that.
QString& lastFolder()
{
    static QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return folder;
}

ReportActions::FilingAsker& filingAsker()
{
    static ReportActions::FilingAsker asker;
    return asker;
}

// What printing and the preview file a report under: the project last given, and no
// member, which belongs to the column an export was asked for.
Filing onPaper() { return {rememberedFiling().project, {}}; }

QString proposedName(const report::Report& report)
{
    const QString what = report.found ? QStringLiteral("t%1mm").arg(report.thickness) : QStringLiteral("截面不够");
    return QStringLiteral("钢管柱计算书_%1.pdf").arg(what);
}

QString chooseInDialog(QWidget* owner, const QString& proposed)
{
    const QString pdf = translated("PDF 文件 (*.pdf)");
    const QString html = translated("HTML 文件 (*.html)");
    QString filter = pdf;
    QString path = QFileDialog::getSaveFileName(owner, translated("导出计算书"), proposed,
                                                pdf + QStringLiteral(";;") + html, &filter);
    if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty())
        path += filter == html ? QStringLiteral(".html") : QStringLiteral(".pdf");
    return path;
}

QAction* addAction(QWidget* window, const char* text, const QKeySequence& keys)
{
    auto* action = new QAction(translated(text), window);
    action->setShortcut(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    window->addAction(action);
    return action;
}

}  // namespace

ReportActions::ReportActions(QWidget* window, RecordSource source, Copy copy)
    : ReportActions(window, [source](const report::ReportHeader& header) { return report::buildReport(source(), header); })
{
    if (copy == Copy::Offered)
        offerCopy([source] {
            QStringList lines;
            for (const ResultLine& line : resultLines(source()))
                lines << QString::fromStdString(withGreek(line));
            return lines;
        });
}

ReportActions::ReportActions(QWidget* window, ReportSource source, LinesSource lines)
    : ReportActions(window, std::move(source))
{
    offerCopy(std::move(lines));
}

void ReportActions::offerCopy(LinesSource lines)
{
    lines_ = std::move(lines);
    QAction* copyAction = addAction(window_, "复制", QKeySequence::Copy);
    // Copy heads the menu, before the report entries.
    window_->removeAction(copyAction);
    window_->insertAction(window_->actions().value(0), copyAction);
    connect(copyAction, &QAction::triggered, this, &ReportActions::copyLines);
}

ReportActions::ReportActions(QWidget* window, ReportSource source)
    : QObject(window), window_(window), reportSource_(std::move(source))
{
    entries_ = {addAction(window, "导出计算书...", QKeySequence::Save),
                addAction(window, "打印预览...", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P)),
                addAction(window, "打印...", QKeySequence::Print)};
    connect(entries_[0], &QAction::triggered, this, &ReportActions::exportReport);
    connect(entries_[1], &QAction::triggered, this, &ReportActions::preview);
    connect(entries_[2], &QAction::triggered, this, &ReportActions::print);
    window->setContextMenuPolicy(Qt::ActionsContextMenu);
}

void ReportActions::setPathChooser(PathChooser chooser) { pathChooser() = std::move(chooser); }

void ReportActions::setFilingAsker(FilingAsker asker) { filingAsker() = std::move(asker); }

report::Report ReportActions::reportFor(const Filing& filing) const
{
    return reportSource_(report::headerNow(filing.member.toStdString(), filing.project.toStdString()));
}

void ReportActions::copyLines()
{
    guarded([this] { QGuiApplication::clipboard()->setText(lines_().join(QLatin1Char('\n')) + QLatin1Char('\n')); });
}

void ReportActions::exportReport()
{
    guarded([this] {
        // A calculation with no report fails here, before any question is asked.
        reportFor({});
        // Each column's member is asked anew: the proposal carries the project only.
        const Filing proposed{rememberedFiling().project, {}};
        const std::optional<Filing> filing =
            filingAsker() ? filingAsker()(window_, proposed) : askFiling(window_, proposed);
        if (!filing)
            return;
        rememberFiling(*filing);
        const report::Report report = reportFor(*filing);
        const QString name = QDir(lastFolder()).filePath(proposedName(report));
        const QString path = pathChooser() ? pathChooser()(window_, name) : chooseInDialog(window_, name);
        if (path.isEmpty())
            return;
        const report_qt::PdfWarning warning = windowExtras().writeReport(report, path);
        lastFolder() = QFileInfo(path).absolutePath();
        if (warning == report_qt::PdfWarning::TextMapNotRepaired)
            showMessage({translated("导出计算书"),
                         translated("计算书已导出，但 PDF 的文字映射未能修复，从中复制的文字可能出现错误的字符。"),
                         MessageIcon::Warning});
    });
}

void ReportActions::preview()
{
    guarded([this] {
        const report::Report report = reportFor(onPaper());
        windowExtras().previewReport(report, window_);
    });
}

void ReportActions::print()
{
    guarded([this] {
        const report::Report report = reportFor(onPaper());
        windowExtras().printReport(report, window_);
    });
}

}  // namespace valdrin::ui
