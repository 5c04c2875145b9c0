// A member batch of a building's column-force table (members × 50 combinations, two
// stations each) against the baseline of the same combinations designed one by one
// through the seam, each a search of its own, with nothing read or written. Both
// report the time per combination; their ratio is what grouping, the common wall and
// the output cost. The peak resident memory, beside the size of the table's text
// (which a batch holds whole), shows the members are streamed: with --combinations
// nothing but the member at hand is kept; without it one CSV record per member waits for
// the figure columns.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "cli/batch.h"
#include "cli/options.h"
#include "cli/output_buffer.h"
#include "codes/rule_set.h"

namespace {

constexpr int kCombinations = 50;

// Forces that vary from member to member and combination to combination, the same in
// every run: a linear congruential sequence.
struct Forces {
    unsigned state = 12345;
    double next(double low, double high)
    {
        state = state * 1103515245u + 12345u;
        return low + (high - low) * static_cast<double>((state >> 8) & 0xFFFF) / 65535.0;
    }
};

// One combination: the stations' (P, M2, M3), P negative in compression.
struct Combination {
    double p[2], m2[2], m3[2];
};

// The combinations of the table, one at a time.
template <typename Use>
void eachCombination(int members, Use use)
{
    Forces f;
    for (int m = 0; m < members; ++m) {
        const double base = f.next(1500, 6000);
        for (int c = 0; c < kCombinations; ++c) {
            Combination x{};
            for (int s = 0; s < 2; ++s) {
                x.p[s] = -base * f.next(0.5, 1.0);
                x.m2[s] = f.next(-300, 300);
                x.m3[s] = f.next(-300, 300);
            }
            use(m, c, x);
        }
    }
}

std::string table(int members)
{
    std::string csv = "member,combination,station,P,M2,M3\n";
    csv.reserve(static_cast<std::size_t>(members) * kCombinations * 2 * 40);  // about its own size, as a file read is
    char line[160];
    eachCombination(members, [&](int m, int c, const Combination& x) {
        for (int s = 0; s < 2; ++s) {
            std::snprintf(line, sizeof line, "C%d,COMB%d,%s,%.1f,%.1f,%.1f\n", m, c, s ? "3.6" : "0", x.p[s], x.m2[s],
                          x.m3[s]);
            csv += line;
        }
    });
    return csv;
}

double peakResidentMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void perCombination(benchmark::State& state, int members)
{
    state.counters["combinations"] = benchmark::Counter(static_cast<double>(members) * kCombinations,
                                                        benchmark::Counter::kIsIterationInvariantRate);
}

void BM_MemberBatch(benchmark::State& state)
{
    const int members = static_cast<int>(state.range(0));
    const std::string csv = table(members);
    std::vector<std::string_view> args = {"--d", "500", "--le", "3.6", "--map", "N=P,M2=M2,M3=M3",
                                          "--compression", "negative"};
    if (state.range(1))
        args.push_back("--combinations");  // one record per combination, written as each member ends
    const valdrin::cli::ParsedOptions parsed = valdrin::cli::parseOptions(args);
    const double before = peakResidentMegabytes();
    for (auto _ : state) {
        // The batch closes its output when it is done.
        valdrin::cli::OutputBuffer out(std::fopen("/dev/null", "w")), errors(std::fopen("/dev/null", "w"));
        benchmark::DoNotOptimize(valdrin::cli::runBatch(csv, parsed.options, out, errors));
    }
    perCombination(state, members);
    state.counters["table_MB"] = static_cast<double>(csv.size()) / (1024.0 * 1024.0);
    state.counters["peak_rss_MB"] = peakResidentMegabytes();
    state.counters["rss_growth_MB"] = peakResidentMegabytes() - before;
}

// The baseline: each combination's largest compression and resultant designed alone.
void BM_CombinationsOneByOne(benchmark::State& state)
{
    const int members = static_cast<int>(state.range(0));
    std::vector<valdrin::codes::InputTexts> all;
    eachCombination(members, [&](int, int, const Combination& c) {
        const double n = std::max(-c.p[0], -c.p[1]);
        const double m = std::max(std::hypot(c.m2[0], c.m3[0]), std::hypot(c.m2[1], c.m3[1]));
        all.push_back({{"d", "500"}, {"le", "3.6"}, {"n", std::to_string(n)}, {"m", std::to_string(m)}});
    });
    const valdrin::codes::RuleSet& rules = valdrin::codes::defaultRuleSet();
    for (auto _ : state)
        for (const valdrin::codes::InputTexts& texts : all)
            benchmark::DoNotOptimize(rules.design(texts));
    perCombination(state, members);
}

// Arguments: members, and 1 for --combinations. The largest first, so that their memory
// is measured in a fresh process.
BENCHMARK(BM_MemberBatch)->Args({10000, 1})->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MemberBatch)->Args({10000, 0})->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MemberBatch)->Args({1000, 0})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CombinationsOneByOne)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
