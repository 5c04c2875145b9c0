#pragma once
// The calculation report from a window: "导出计算书..." (Ctrl+S: asks the project and the
// member, then PDF or HTML), "打印预览..." (Ctrl+Shift+P) and "打印..." (Ctrl+P), and in
// the results dialog also "复制" (Ctrl+C: the fourteen lines as text). They go into the window's right-click menu and answer their keys;
// each runs like an event handler, so a failure (no calculation to report, a file that
// cannot be written) reaches the general error report. A PDF whose text mapping could
// not be repaired is exported all the same, and a warning box says that copying its
// text may give wrong characters.

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "codes/cecs28_90/rules/design_state.h"
#include "filing.h"
#include "report/report.h"
#include "report/report_header.h"

class QAction;
class QWidget;

namespace valdrin::ui {

class ReportActions : public QObject {
    Q_OBJECT
public:
    // The record to report, read when an action runs.
    using RecordSource = std::function<DesignState()>;
    enum class Copy { Offered, NotOffered };

    // Adds the actions to window (its context menu and shortcuts); owned by window.
    ReportActions(QWidget* window, RecordSource source, Copy copy);

    // The report of whatever the window last calculated, for the header given; throws
    // a Failure when there is nothing to report. Copy is not offered.
    using ReportSource = std::function<report::Report(const report::ReportHeader& header)>;
    ReportActions(QWidget* window, ReportSource source);

    // The same, with "复制" copying the lines given (a results dialog's).
    using LinesSource = std::function<QStringList()>;
    ReportActions(QWidget* window, ReportSource source, LinesSource lines);

    // Where "导出计算书..." saves: the file dialog, or a test's choice. Given the
    // proposed path, returns the chosen one or an empty string for "cancelled".
    using PathChooser = std::function<QString(QWidget* owner, const QString& proposed)>;
    static void setPathChooser(PathChooser chooser);

    // What "导出计算书..." files the report under: the filing dialog, or a test's answer.
    // Given the proposal (the remembered project, no member: each column's member is
    // asked anew), returns the answer or nothing for "cancelled".
    using FilingAsker = std::function<std::optional<Filing>(QWidget* owner, const Filing& remembered)>;
    static void setFilingAsker(FilingAsker asker);

    // The report entries ("导出计算书...", "打印预览...", "打印..."), for a menu bar to show
    // as well.
    QList<QAction*> reportEntries() const { return entries_; }

private:
    void offerCopy(LinesSource lines);
    void copyLines();
    void exportReport();
    void preview();
    void print();

    report::Report reportFor(const Filing& filing) const;

    QWidget* window_;
    LinesSource lines_;  // set when Copy is offered
    ReportSource reportSource_;
    QList<QAction*> entries_;
};

}  // namespace valdrin::ui
