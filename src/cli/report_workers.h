#pragma once
// A batch's reports rendered on every core. Each worker process runs the whole batch
// again with its output thrown away and renders every count-th report from its own turn
// on; the batch's own process takes the reports in the batch's order and puts each one
// in place. Every run decides alike which rows have a report, so the output, the files
// and the order they are written in are those of a batch that renders every report
// itself: only the rendering is spread over the cores.

#include <sys/types.h>

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "report/report_header.h"
#include "report_writer.h"

namespace valdrin::cli {

// What one worker renders, and where its reports go.
struct WorkerTurn {
    std::size_t index = 0;  // its reports are the batch's report index, index + count, ...
    std::size_t count = 1;
    int reportsFd = -1;           // its reports, in turn order
    report::ReportHeader header;  // the batch's report header (its time of generation)

    bool owns(std::size_t request) const { return request % count == index; }
};

// Sends one rendered report to the batch's process. Throws std::system_error when it
// cannot (the batch's process has stopped reading).
void sendReport(int fd, const RenderedReport& rendered);

// The workers as the batch's process sees them.
class ReportWorkers {
public:
    // Runs the batch as one worker; it returns when the batch is done (or throws).
    using Work = std::function<void(const WorkerTurn&)>;

    // count workers, started on the first report asked for.
    ReportWorkers(std::size_t count, Work work);
    // Stops the workers (whatever they still do serves nobody) and waits for them.
    ~ReportWorkers();
    ReportWorkers(const ReportWorkers&) = delete;
    ReportWorkers& operator=(const ReportWorkers&) = delete;

    // The batch's next report, from its worker; the workers start on the first call with
    // this header. Nothing when its worker stopped before giving it: the batch then
    // renders that report itself.
    std::optional<RenderedReport> next(const report::ReportHeader& header);

private:
    struct Worker {
        pid_t pid = -1;
        int fd = -1;  // -1: stopped or never started
    };

    void start(const report::ReportHeader& header);
    [[noreturn]] void runChild(const WorkerTurn& turn);

    std::size_t count_;
    Work work_;
    std::vector<Worker> workers_;
    bool started_ = false;
    std::size_t request_ = 0;
};

// How many workers a batch of rows renders its reports with: jobs (the cores this
// process may run on when not given), never more than the rows; 0 when one process
// renders them all.
std::size_t reportWorkerCount(std::optional<std::size_t> jobs, std::size_t rows);

}  // namespace valdrin::cli
