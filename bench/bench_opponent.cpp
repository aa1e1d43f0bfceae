// FindBestMove at difficulty 5 (six turns deep) on four positions, with the fast engine
// and with the plain search it must match. Counters: nodes (NegamaxSearch calls per
// search) and nodes_per_s. Positions: 0 start, 1 men only, 2 kings, 3 compulsory double jump.
#include <benchmark/benchmark.h>

#include <vector>

#include "../tests/opponent/PlainSearch.h"
#include "../tests/rules/PositionBuilder.h"
#include "Boardu.h"
#include "Opponentu.h"
#include "Random.h"

namespace {

struct TNoProgress final : TProgressReport {
    void SetPosition(int32_t position) override { benchmark::DoNotOptimize(position); }
};

TGamePosition BenchPosition(int64_t which) {
    switch (which) {
        case 1:  // men only, Black to move
            return MakePosition({{0, 0, BlackMan}, {4, 0, BlackMan}, {1, 1, BlackMan}, {3, 1, BlackMan},
                                 {7, 1, BlackMan}, {2, 2, BlackMan}, {6, 2, BlackMan}, {1, 3, BlackMan},
                                 {5, 3, BlackMan}, {4, 4, WhiteMan}, {3, 5, WhiteMan}, {7, 5, WhiteMan},
                                 {0, 6, WhiteMan}, {2, 6, WhiteMan}, {4, 6, WhiteMan}, {6, 6, WhiteMan},
                                 {1, 7, WhiteMan}, {5, 7, WhiteMan}},
                                Black);
        case 2:  // two kings a side, White to move
            return MakePosition({{2, 4, WhiteKing}, {5, 5, WhiteKing}, {1, 5, WhiteMan}, {6, 6, WhiteMan},
                                 {3, 7, WhiteMan}, {7, 5, WhiteMan}, {6, 0, BlackKing}, {0, 4, BlackKing},
                                 {0, 2, BlackMan}, {5, 1, BlackMan}, {4, 2, BlackMan}, {7, 3, BlackMan},
                                 {3, 1, BlackMan}},
                                White);
        case 3:  // White must capture, and either capture goes on to a second hop
            return MakePosition({{0, 0, BlackMan}, {4, 0, BlackMan}, {1, 1, BlackMan}, {5, 1, BlackMan},
                                 {7, 1, BlackMan}, {6, 2, BlackMan}, {3, 3, BlackMan}, {3, 5, BlackMan},
                                 {7, 3, BlackMan}, {2, 6, WhiteMan}, {0, 6, WhiteMan}, {5, 5, WhiteMan},
                                 {4, 6, WhiteMan}, {6, 6, WhiteMan}, {1, 7, WhiteMan}, {3, 7, WhiteMan},
                                 {7, 7, WhiteMan}},
                                White);
        default: {
            TGamePosition start{};
            SetUpNewGame(start);
            return start;
        }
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
