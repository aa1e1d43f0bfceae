// FindBestMove at difficulty 5 (six turns deep) on four positions, with the fast engine
// and with the plain search it must match. Counters: nodes (NegamaxSearch calls per
// search) and nodes_per_s. Positions: 0 start, 1 men only, 2 kings, 3 compulsory double jump.
#include <benchmark/benchmark.h>

#include <vector>

#include "PlainSearch.h"
#include "Positions.h"
#include "Boardu.h"
#include "Opponentu.h"
#include "Random.h"

namespace {

struct TNoProgress final : TProgressReport {
    void SetPosition(int32_t position) override { benchmark::DoNotOptimize(position); }
};

TGamePosition BenchPosition(int64_t which) {
    switch (which) {
        case 1: return MenMiddlegame();
        case 2: return KingsMiddlegame();
        case 3: return DoubleJumpMiddlegame();
        default: return StartPosition();
    }
}

int32_t DifficultyFive() { return 5; }
int64_t FixedClock() { return 1'700'000'000; }

template <bool Plain>
void BM_FindBestMove(benchmark::State& state) {
    BindDifficulty(DifficultyFive);
    BindClock(FixedClock);
    const TGamePosition position = BenchPosition(state.range(0));
    TSearchContext context;
    TNoProgress progress;
    uint64_t nodes = 0;
    for (auto _ : state) {
        const uint64_t before = Plain ? plain::Nodes : SearchNodeCount();
        const TMove move = Plain ? plain::FindBestMove(context, position, progress)
                                 : FindBestMove(context, position, progress);
        benchmark::DoNotOptimize(move);
        nodes += (Plain ? plain::Nodes : SearchNodeCount()) - before;
    }
    state.counters["nodes"] = benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kAvgIterations);
    state.counters["nodes_per_s"] = benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kIsRate);
    BindDifficulty(nullptr);
    BindClock(nullptr);
}

void PositionArgs(benchmark::internal::Benchmark* b) {
    b->ArgName("position")->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
}

}  // namespace

BENCHMARK_TEMPLATE(BM_FindBestMove, false)->Name("FindBestMove/fast")->Apply(PositionArgs);
BENCHMARK_TEMPLATE(BM_FindBestMove, true)->Name("FindBestMove/plain")->Apply(PositionArgs)->Iterations(1);

BENCHMARK_MAIN();
