// The fast engine against the plain search, node for node, and the rules' scans
// against brute force, over positions from random play and over arbitrary records.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "Boardu.h"
#include "Legalu.h"
#include "Makemoveu.h"
#include "Opponentu.h"
#include "PlainSearch.h"
#include "PositionBuilder.h"
#include "Positions.h"
#include "SearchTest.h"

namespace {

// Every position of a few random games (hops of multi-jumps included), every
// `stride`-th kept, plus the shared middlegames.
std::vector<TGamePosition> PlayedPositions(uint32_t seed, int32_t games, int32_t stride) {
    std::mt19937 rng(seed);
    std::vector<TGamePosition> kept = {StartPosition(), MenMiddlegame(), KingsMiddlegame(), DoubleJumpMiddlegame()};
    int32_t n = 0;
    for (int32_t g = 0; g < games; ++g) {
        TGamePosition p = StartPosition();
        for (int32_t ply = 0; ply < 150 && GetGameResult(p) == PlayOn; ++ply) {
            const std::vector<TMove> moves = AllLegalMoves(p);
            MakeMove(p, moves[rng() % moves.size()]);
            if (++n % stride == 0 || p.JumpCol != -1) kept.push_back(p);
        }
    }
    return kept;
}

// Any record at all: codes outside the piece codes, pieces on light squares, odd sides,
// stale flags and jump squares on and off the board.
TGamePosition ArbitraryRecord(std::mt19937& rng) {
    TGamePosition p{};
    const int32_t density = static_cast<int32_t>(rng() % 60) + 5;
    for (int32_t& square : p.Board) {
        square = static_cast<int32_t>(rng() % 100) < density ? static_cast<int32_t>(rng() % 5) : Empty;
        if (rng() % 200 == 0) square = static_cast<int32_t>(rng() % 9) - 2;
    }
    p.SideToMove = rng() % 8 == 0 ? static_cast<int32_t>(rng() % 4) : static_cast<int32_t>(rng() % 2) + 1;
    p.MustCapture = rng() % 2 == 0;
    p.Score = static_cast<int32_t>(rng() % 100) - 50;
    p.JumpCol = -1;
    p.JumpRow = -1;
    if (rng() % 3 == 0) {
        p.JumpCol = static_cast<int32_t>(rng() % 10) - 1;
        p.JumpRow = static_cast<int32_t>(rng() % 10) - 1;
    }
    return p;
}

void ExpectSameScans(const TGamePosition& p) {
    ASSERT_EQ(HasAnyLegalMove(p), plain::HasAnyLegalMove(p));
    ASSERT_EQ(HasAnyCapture(p), plain::HasAnyCapture(p));
    ASSERT_EQ(CountLegalMoves(p), plain::CountLegalMoves(p));
    ASSERT_EQ(GetGameResult(p), plain::GetGameResult(p));
    TGamePosition fast = p;
    TGamePosition slow = p;
    ASSERT_EQ(EvaluateForSideToMove(fast), plain::EvaluateForSideToMove(slow));
    ASSERT_EQ(ComputeMaterialScore(fast), plain::ComputeMaterialScore(slow));
    for (const TMove& m : AllLegalMoves(p)) {
        fast = p;
        slow = p;
        MakeMove(fast, m);
        plain::MakeMove(slow, m);
        ASSERT_EQ(fast, slow);
    }
}

TEST(RulesScans, AgreeWithBruteForce) {
    for (const TGamePosition& p : PlayedPositions(11, 6, 3)) ASSERT_NO_FATAL_FAILURE(ExpectSameScans(p));
    std::mt19937 rng(5);
    for (int i = 0; i < 3000; ++i) ASSERT_NO_FATAL_FAILURE(ExpectSameScans(ArbitraryRecord(rng))) << i;
}

using FastEngineTest = SearchTest;

struct TRun {
    int32_t Value;
    uint64_t Nodes;
    int32_t Pumps;
};

TEST_F(FastEngineTest, SearchesThePlainTree) {
    for (const TGamePosition& p : PlayedPositions(3, 4, 9)) {
        for (int32_t depth = 0; depth <= 3; ++depth) {
            TSearchContext context;
            ResetSearchNodeCount();
            PumpCalls = 0;
            const int32_t fast = NegamaxSearch(context, depth, -ScoreBound, ScoreBound, p);
            const TRun fastRun{fast, SearchNodeCount(), PumpCalls};
            plain::Nodes = 0;
            PumpCalls = 0;
            const int32_t slow = plain::NegamaxSearch(context, depth, -ScoreBound, ScoreBound, p);
            ASSERT_EQ(fastRun.Value, slow) << depth;
            ASSERT_EQ(fastRun.Nodes, plain::Nodes) << depth;
            ASSERT_EQ(fastRun.Pumps, PumpCalls) << depth;
        }
    }
}

// Every moment a stop can come, in the search and in the root loop.
TEST_F(FastEngineTest, StopsAtTheSameMomentsAsThePlainSearch) {
    Difficulty = 1;
    const TGamePosition positions[] = {StartPosition(), KingsMiddlegame(), DoubleJumpMiddlegame()};
    for (const TGamePosition& p : positions) {
        TSearchContext context;
        PumpCalls = 0;
        NegamaxSearch(context, 2, -ScoreBound, ScoreBound, p);
        const int32_t pumps = PumpCalls;
        for (int32_t stopAt = 1; stopAt <= pumps; ++stopAt) {
            TSearchContext fastContext;
            StopAtPumpCall(fastContext, stopAt);
            PumpCalls = 0;
            ResetSearchNodeCount();
            const int32_t fast = NegamaxSearch(fastContext, 2, -ScoreBound, ScoreBound, p);
            const uint64_t fastNodes = SearchNodeCount();
            TRecordedProgress fastProgress;
            fastContext.StopRequested = false;
            PumpCalls = 0;
            ResetSearchNodeCount();
            const TMove fastMove = FindBestMove(fastContext, p, fastProgress);
            const uint64_t fastRootNodes = SearchNodeCount();

            TSearchContext slowContext;
            StopAtPumpCall(slowContext, stopAt);
            PumpCalls = 0;
            plain::Nodes = 0;
            ASSERT_EQ(fast, plain::NegamaxSearch(slowContext, 2, -ScoreBound, ScoreBound, p)) << stopAt;
            ASSERT_EQ(fastNodes, plain::Nodes) << stopAt;
            TRecordedProgress slowProgress;
            slowContext.StopRequested = false;
            PumpCalls = 0;
            plain::Nodes = 0;
            ASSERT_EQ(fastMove, plain::FindBestMove(slowContext, p, slowProgress)) << stopAt;
            ASSERT_EQ(fastRootNodes, plain::Nodes) << stopAt;
            ASSERT_EQ(fastProgress.Values, slowProgress.Values) << stopAt;
        }
    }
}

TEST_F(FastEngineTest, ChoosesAsThePlainSearch) {
    const std::vector<TGamePosition> positions = PlayedPositions(17, 2, 12);
    for (size_t i = 0; i < positions.size(); ++i) {
        Difficulty = 1 + static_cast<int32_t>(i % 2);
        Seconds = static_cast<int64_t>(i);
        TSearchContext context;
        TRecordedProgress fastProgress;
        DifficultyReads = 0;
        ResetSearchNodeCount();
        const TMove fast = FindBestMove(context, positions[i], fastProgress);
        const uint64_t fastNodes = SearchNodeCount();
        const int32_t fastReads = DifficultyReads;
        TRecordedProgress slowProgress;
        DifficultyReads = 0;
        plain::Nodes = 0;
        ASSERT_EQ(fast, plain::FindBestMove(context, positions[i], slowProgress)) << i;
        ASSERT_EQ(fastNodes, plain::Nodes) << i;
        ASSERT_EQ(fastReads, DifficultyReads) << i;
        ASSERT_EQ(fastProgress.Values, slowProgress.Values) << i;
    }
}

}  // namespace
