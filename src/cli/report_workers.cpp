#include "report_workers.h"

#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <system_error>

namespace valdrin::cli {

namespace {

// A report on the pipe: its state (one byte), whether its text map was left unrepaired
// (one byte), the length of its text (8 bytes) and the text. Both ends are this program
// on this machine, so the length goes as it is.
constexpr std::size_t kHeadSize = 2 + sizeof(std::uint64_t);

void writeAll(int fd, const char* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            throw std::system_error(errno, std::generic_category(), "sending a report");
        data += n;
        size -= static_cast<std::size_t>(n);
    }
}

// False at the end of the pipe or on an error.
bool readAll(int fd, char* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t n = ::read(fd, data, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

std::optional<RenderedReport> readReport(int fd)
{
    char head[kHeadSize];
    if (!readAll(fd, head, sizeof head) || head[0] > static_cast<char>(RenderedReport::State::Failed))
        return std::nullopt;
    std::uint64_t length = 0;
    std::memcpy(&length, head + 2, sizeof length);
    RenderedReport rendered;
    rendered.state = static_cast<RenderedReport::State>(head[0]);
    rendered.textMapNotRepaired = head[1] != 0;
    rendered.text.resize(length);
    if (!readAll(fd, rendered.text.data(), rendered.text.size()))
        return std::nullopt;
    return rendered;
}

// The cores this process may run on.
std::size_t usableCores()
{
    cpu_set_t cores;
    CPU_ZERO(&cores);
    if (::sched_getaffinity(0, sizeof cores, &cores) != 0)
        return 1;
    return static_cast<std::size_t>(std::max(1, CPU_COUNT(&cores)));
}

}  // namespace

void sendReport(int fd, const RenderedReport& rendered)
{
    char head[kHeadSize] = {static_cast<char>(rendered.state), static_cast<char>(rendered.textMapNotRepaired)};
    const std::uint64_t length = rendered.text.size();
    std::memcpy(head + 2, &length, sizeof length);
    writeAll(fd, head, sizeof head);
    writeAll(fd, rendered.text.data(), rendered.text.size());
}

ReportWorkers::ReportWorkers(std::size_t count, Work work) : count_(std::max<std::size_t>(count, 1)), work_(std::move(work))
{
}

ReportWorkers::~ReportWorkers()
{
    for (Worker& worker : workers_) {
        if (worker.fd >= 0)
            ::close(worker.fd);
        if (worker.pid > 0) {
            ::kill(worker.pid, SIGKILL);
            while (::waitpid(worker.pid, nullptr, 0) < 0 && errno == EINTR) {
            }
        }
    }
}

void ReportWorkers::start(const report::ReportHeader& header)
{
    started_ = true;
    workers_.resize(count_);
    for (std::size_t i = 0; i < count_; ++i) {
        int ends[2];
        if (::pipe2(ends, O_CLOEXEC) != 0)
            continue;  // this worker's reports are rendered here
        // Room for a few reports, so a worker that is ahead need not wait for the batch.
        ::fcntl(ends[0], F_SETPIPE_SZ, 1 << 20);
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(ends[0]);
            runChild(WorkerTurn{i, count_, ends[1], header});
        }
        ::close(ends[1]);
        if (pid < 0) {
            ::close(ends[0]);
            continue;
        }
        workers_[i] = {pid, ends[0]};
    }
}

void ReportWorkers::runChild(const WorkerTurn& turn)
{
    // A worker never outlives the batch's process.
    const pid_t batch = ::getppid();
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != batch)
        ::_exit(0);
    for (const Worker& other : workers_)
        if (other.fd >= 0)
            ::close(other.fd);
    try {
        work_(turn);
    } catch (...) {
        // The batch's process renders what this worker did not send.
    }
    ::close(turn.reportsFd);
    // Nothing of the batch's process (its buffered output, its files) is this process's
    // to flush or close.
    ::_exit(0);
}

std::optional<RenderedReport> ReportWorkers::next(const report::ReportHeader& header)
{
    if (!started_)
        start(header);
    Worker& worker = workers_[request_++ % count_];
    if (worker.fd < 0)
        return std::nullopt;
    std::optional<RenderedReport> rendered = readReport(worker.fd);
    if (!rendered) {
        ::close(worker.fd);
        worker.fd = -1;
    }
    return rendered;
}

std::size_t reportWorkerCount(std::optional<std::size_t> jobs, std::size_t rows)
{
    const std::size_t count = std::min(jobs.value_or(usableCores()), rows);
    return count >= 2 ? count : 0;
}

}  // namespace valdrin::cli
