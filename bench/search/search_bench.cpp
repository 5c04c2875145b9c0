// Cost per trial of the checked thickness search against the same loop written bare.
#include <benchmark/benchmark.h>

#include "bare_search.h"
#include "codes/cecs28_90/rules/calculation.h"

namespace {

using valdrin::DesignState;

// The state as the search receives it: inputs read, strengths looked up, t = 0.
DesignState searchInput(double d, double Le, double N, double M)
{
    DesignState s;
    s.d = d;
    s.Le = Le;
    s.N = N;
    s.M = M;
    s.grade = 30;
    s.steelKind = 1;
    s.fc = 15.0;
    s.fa = 215.0;
    s.valid = true;
    return s;
}

struct Counter : valdrin::TrialObserver {
    long trials = 0;
    void trialEvaluated(const DesignState&) override { ++trials; }
};

long trialsOf(DesignState s)
{
    Counter c;
    valdrin::searchThickness(s, &c);
    return c.trials;
}

void reportPerTrial(benchmark::State& state, long trials)
{
    state.counters["trials"] = static_cast<double>(trials);
    state.counters["ns_per_trial"] = benchmark::Counter(static_cast<double>(trials) * static_cast<double>(state.iterations()),
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["ns_per_trial"].value *= 1.0;  // shown in seconds; see README for ns
}

template <bool kChecked>
void searchCase(benchmark::State& state, double d, double Le, double N, double M)
{
    const DesignState input = searchInput(d, Le, N, M);
    const long trials = trialsOf(input);
    {
        DesignState bare = input;
        if (valdrin::bench::bareSearch(bare) != trials) {
            state.SkipWithError("the bare loop does not match the search");
            return;
        }
    }
    for (auto _ : state) {
        DesignState s = input;
        if constexpr (kChecked)
            valdrin::searchThickness(s);
        else
            valdrin::bench::bareSearch(s);
        benchmark::DoNotOptimize(s);
    }
    reportPerTrial(state, trials);
}

void BM_CheckedSearch_Initial(benchmark::State& s) { searchCase<true>(s, 500, 4.5, 5000, 1000); }
void BM_BareSearch_Initial(benchmark::State& s) { searchCase<false>(s, 500, 4.5, 5000, 1000); }
void BM_CheckedSearch_Worst(benchmark::State& s) { searchCase<true>(s, 1e6, 1e4, 1e20, 0); }
void BM_BareSearch_Worst(benchmark::State& s) { searchCase<false>(s, 1e6, 1e4, 1e20, 0); }

BENCHMARK(BM_BareSearch_Initial);
BENCHMARK(BM_CheckedSearch_Initial);
BENCHMARK(BM_BareSearch_Worst)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CheckedSearch_Worst)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
