// FindBestMove on the shared sample positions (0 start, 1 men only, 2 kings, 3 compulsory
// double jump). Counters: nodes (NegamaxSearch calls per search, the benchmark's
// signature) and nodes_per_s.
//   FindBestMove/fast      the engine, difficulty 8 to 10 from the start and 9 on the
//                          middlegames; 11 and 12 from the start once each
//   FindBestMove/pump      the same search with a pump that counts down like the window's
//   FindBestMove/plain     the plain reference search, difficulty 5, once each
// The node counts of the runs above are known; a run that counts another tree stops with
// an error.
#include <benchmark/benchmark.h>

#include <map>
#include <utility>

#include "Opponentu.h"
#include "PlainSearch.h"
#include "Positions.h"
#include "Random.h"

namespace {

struct TNoProgress final : TProgressReport {
    void SetPosition(int32_t position) override { benchmark::DoNotOptimize(position); }
};

// Nodes of one FindBestMove, by sample position and difficulty.
const std::map<std::pair<int64_t, int64_t>, uint64_t> KnownNodes = {
    {{0, 5}, 46'393},         {{1, 5}, 18'619},         {{2, 5}, 18'776},          {{3, 5}, 1'695},
    {{0, 8}, 5'135'255},      {{0, 9}, 24'045'582},     {{0, 10}, 111'585'978},    {{0, 11}, 513'336'768},
    {{0, 12}, 2'339'102'701}, {{1, 9}, 7'374'533},      {{2, 9}, 19'838'991},      {{3, 9}, 1'854'892},
};

int32_t benchDifficulty = 1;
int32_t ReadDifficulty() { return benchDifficulty; }
int64_t FixedClock() { return 1'700'000'000; }

// A decrement and a test per call, like the window's throttled pump.
int32_t pumpBudget = 0;
void CountDownPump() {
    if (--pumpBudget <= 0) {
        pumpBudget = 1 << 16;
        benchmark::ClobberMemory();
    }
}

template <bool Plain>
void BM_FindBestMove(benchmark::State& state, TMessagePump pump) {
    const int64_t which = state.range(0);
    benchDifficulty = static_cast<int32_t>(state.range(1));
    BindDifficulty(ReadDifficulty);
    BindClock(FixedClock);
    BindMessagePump(pump);
    const TGamePosition position = SamplePosition(static_cast<int32_t>(which));
    TSearchContext context;
    TNoProgress progress;
    uint64_t nodes = 0;
    for (auto _ : state) {
        const uint64_t before = Plain ? plain::Nodes : SearchNodeCount();
        const TMove move = Plain ? plain::FindBestMove(context, position, progress)
                                 : FindBestMove(context, position, progress);
        benchmark::DoNotOptimize(move);
        const uint64_t searched = (Plain ? plain::Nodes : SearchNodeCount()) - before;
        nodes += searched;
        const auto known = KnownNodes.find({which, state.range(1)});
        if (known != KnownNodes.end() && searched != known->second) {
            state.SkipWithError("the search visited another tree");
            break;
        }
    }
    state.counters["nodes"] = benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kAvgIterations);
    state.counters["nodes_per_s"] = benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kIsRate);
    BindDifficulty(nullptr);
    BindClock(nullptr);
    BindMessagePump(nullptr);
}

void Fast(benchmark::State& state) { BM_FindBestMove<false>(state, nullptr); }
void WithPump(benchmark::State& state) { BM_FindBestMove<false>(state, CountDownPump); }
void Plain(benchmark::State& state) { BM_FindBestMove<true>(state, nullptr); }

void Speed(benchmark::internal::Benchmark* b) {
    b->ArgNames({"position", "difficulty"})->Unit(benchmark::kMillisecond);
    b->Args({0, 8})->Args({0, 9})->Args({0, 10});
    b->Args({1, 9})->Args({2, 9})->Args({3, 9});
}

}  // namespace

BENCHMARK(Fast)->Name("FindBestMove/fast")->Apply(Speed);
BENCHMARK(Fast)
    ->Name("FindBestMove/fast")
    ->ArgNames({"position", "difficulty"})
    ->Args({0, 11})
    ->Args({0, 12})
    ->Unit(benchmark::kSecond)
    ->Iterations(1);
BENCHMARK(WithPump)->Name("FindBestMove/pump")->ArgNames({"position", "difficulty"})->Args({0, 9})->Unit(
    benchmark::kMillisecond);
BENCHMARK(Plain)
    ->Name("FindBestMove/plain")
    ->ArgNames({"position", "difficulty"})
    ->ArgsProduct({{0, 1, 2, 3}, {5}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

BENCHMARK_MAIN();
