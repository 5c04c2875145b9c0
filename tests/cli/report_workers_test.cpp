// The batch's report workers: their reports come back in the batch's order, whichever
// worker rendered them, and a worker that stops leaves its turns to the batch.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cli/report_workers.h"

using namespace valdrin::cli;

namespace {

// Stands in for a worker's batch: renders "report k" for each of its turns k below
// reports (report 3 with its text map unrepaired), except that worker quitter stops
// after its first.
ReportWorkers::Work renderTurns(std::size_t reports, std::size_t quitter)
{
    return [=](const WorkerTurn& turn) {
        for (std::size_t k = 0; k < reports; ++k) {
            if (!turn.owns(k))
                continue;
            sendReport(turn.reportsFd,
                       {RenderedReport::State::Made,
                        "report " + std::to_string(k) + " by " + std::to_string(::getpid()) + " at " + turn.header.program,
                        k == 3});
            if (turn.index == quitter)
                return;
        }
    };
}

TEST(ReportWorkers, GiveTheReportsInOrderAndLeaveAStoppedWorkersTurnsToTheBatch)
{
    valdrin::report::ReportHeader header;
    header.program = "Valdrin 9.9";  // the batch's header reaches every worker
    ReportWorkers workers(3, renderTurns(9, 1));
    std::vector<std::string> renderers;
    for (std::size_t k = 0; k < 9; ++k) {
        SCOPED_TRACE(k);
        const std::optional<RenderedReport> rendered = workers.next(header);
        if (k % 3 == 1 && k > 1) {
            EXPECT_FALSE(rendered);  // its worker stopped after report 1
            continue;
        }
        ASSERT_TRUE(rendered);
        EXPECT_EQ(rendered->state, RenderedReport::State::Made);
        EXPECT_EQ(rendered->textMapNotRepaired, k == 3);
        const std::string& text = rendered->text;
        EXPECT_EQ(text.substr(0, text.find(" by ")), "report " + std::to_string(k));
        EXPECT_EQ(text.substr(text.find(" at ") + 4), header.program);
        renderers.push_back(text.substr(text.find(" by "), text.find(" at ") - text.find(" by ")));
    }
    // Reports 0, 1, 2, 3, 5, 6, 8: three processes by turn, none of them this one.
    ASSERT_EQ(renderers.size(), 7u);
    EXPECT_EQ(renderers[0], renderers[3]);
    EXPECT_EQ(renderers[2], renderers[4]);
    EXPECT_NE(renderers[0], renderers[1]);
    EXPECT_NE(renderers[0], renderers[2]);
    EXPECT_NE(renderers[1], renderers[2]);
    EXPECT_EQ(std::ranges::count(renderers, " by " + std::to_string(::getpid())), 0);
}

TEST(ReportWorkers, CountFollowsTheJobsAndTheRows)
{
    EXPECT_EQ(reportWorkerCount(3, 10), 3u);
    EXPECT_EQ(reportWorkerCount(4, 2), 2u);  // no more workers than rows
    EXPECT_EQ(reportWorkerCount(1, 10), 0u);  // one process renders them itself
    EXPECT_EQ(reportWorkerCount(8, 1), 0u);
    EXPECT_LE(reportWorkerCount(std::nullopt, 1000), static_cast<std::size_t>(::sysconf(_SC_NPROCESSORS_ONLN)));
}

}  // namespace
