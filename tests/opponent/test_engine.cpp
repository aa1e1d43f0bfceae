// The fast engine against the plain search, node for node, and the rules' scans
// against brute force, over positions from random play and over arbitrary records.
#include <gtest/gtest.h>

#include <algorithm>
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
// `stride`-th kept, and the last position of each game, plus the shared middlegames.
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
        kept.push_back(p);
    }
    return kept;
}

// Small positions where the search's own move making could go wrong: crowning by a
// capture for both colours, with and without a hop to follow as a king, long
// multi-jumps, a multi-jump under way, finished games and a side facing no enemy piece.
std::vector<TGamePosition> EdgePositions() {
    return {
        // (5,2)x(4,1) crowns on (3,0); the new king goes on over (2,1).
        MakePosition({{5, 2, WhiteMan}, {4, 1, BlackMan}, {2, 1, BlackMan}, {0, 6, BlackMan}}, White),
        // (5,2)x(4,1) crowns on (3,0) with nothing more to take.
        MakePosition({{5, 2, WhiteMan}, {4, 1, BlackMan}, {0, 6, BlackMan}, {6, 6, WhiteMan}}, White),
        // (2,5)x(3,6) crowns on (4,7); the new king goes on over (5,6).
        MakePosition({{2, 5, BlackMan}, {3, 6, WhiteMan}, {5, 6, WhiteMan}, {7, 1, WhiteMan}}, Black),
        // (2,5)x(3,6) crowns on (4,7) with nothing more to take.
        MakePosition({{2, 5, BlackMan}, {3, 6, WhiteMan}, {7, 1, WhiteMan}, {1, 1, BlackMan}}, Black),
        // A king takes three men, turning back on the third hop; a man can take too.
        MakePosition({{1, 1, WhiteKing}, {2, 2, BlackMan}, {4, 4, BlackMan}, {4, 6, BlackMan}, {7, 5, WhiteMan},
                      {6, 4, BlackMan}, {0, 2, BlackMan}},
                     White),
        // Kings of both colours side by side: captures come a move later.
        MakePosition({{3, 3, BlackKing}, {5, 5, BlackKing}, {2, 2, BlackMan}, {4, 4, WhiteKing}, {6, 2, WhiteKing},
                      {1, 5, WhiteMan}},
                     Black),
        // A multi-jump under way: only the king on (5,3) may move, by capturing.
        MakePosition({{5, 3, WhiteKing}, {4, 2, BlackMan}, {1, 5, WhiteMan}, {2, 4, BlackMan}, {2, 2, BlackMan}},
                     White, 5, 3),
        // Finished: White has no legal move, or no piece left.
        MakePosition({{1, 1, WhiteMan}, {0, 0, BlackKing}, {2, 0, BlackKing}}, White),
        MakePosition({{3, 3, BlackKing}, {6, 2, BlackMan}}, White),
        // The side to move faces no enemy piece.
        MakePosition({{3, 3, WhiteKing}, {5, 5, WhiteMan}}, White),
        MakePosition({{2, 2, BlackMan}, {4, 4, BlackKing}}, Black),
        // White's capture takes Black's last piece.
        MakePosition({{3, 5, WhiteMan}, {4, 4, BlackMan}, {1, 7, WhiteMan}}, White),
    };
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
    struct TSet {
        std::vector<TGamePosition> Positions;
        int32_t MaxDepth;
    };
    const TSet sets[] = {{PlayedPositions(3, 12, 4), 3}, {EdgePositions(), 5}};
    for (const TSet& set : sets) {
        for (size_t i = 0; i < set.Positions.size(); ++i) {
            const TGamePosition& p = set.Positions[i];
            for (int32_t depth = 0; depth <= set.MaxDepth; ++depth) {
                TSearchContext context;
                ResetSearchNodeCount();
                PumpCalls = 0;
                const int32_t fast = NegamaxSearch(context, depth, -ScoreBound, ScoreBound, p);
                const TRun fastRun{fast, SearchNodeCount(), PumpCalls};
                plain::Nodes = 0;
                PumpCalls = 0;
                const int32_t slow = plain::NegamaxSearch(context, depth, -ScoreBound, ScoreBound, p);
                ASSERT_EQ(fastRun.Value, slow) << "position " << i << " depth " << depth;
                ASSERT_EQ(fastRun.Nodes, plain::Nodes) << "position " << i << " depth " << depth;
                ASSERT_EQ(fastRun.Pumps, PumpCalls) << "position " << i << " depth " << depth;
            }
        }
    }
}

// Every moment a stop can come, in the search and in the root loop: the search at
// `Depth`, the root choice one turn less deep, stopped at each of their pump calls.
TEST_F(FastEngineTest, StopsAtTheSameMomentsAsThePlainSearch) {
    struct TCase {
        TGamePosition Position;
        int32_t Depth;
    };
    std::vector<TCase> cases = {{StartPosition(), 2}, {KingsMiddlegame(), 2}, {DoubleJumpMiddlegame(), 3}};
    for (const TGamePosition& p : EdgePositions()) cases.push_back({p, 3});
    for (size_t i = 0; i < cases.size(); ++i) {
        const TGamePosition& p = cases[i].Position;
        const int32_t depth = cases[i].Depth;
        Difficulty = depth - 1;
        OnPump = nullptr;  // the stop of the previous case, on a context gone by now
        TSearchContext context;
        TRecordedProgress progress;
        PumpCalls = 0;
        NegamaxSearch(context, depth, -ScoreBound, ScoreBound, p);
        const int32_t searchPumps = PumpCalls;
        PumpCalls = 0;
        FindBestMove(context, p, progress);
        const int32_t pumps = std::max(searchPumps, PumpCalls);
        for (int32_t stopAt = 1; stopAt <= pumps; ++stopAt) {
            TSearchContext fastContext;
            StopAtPumpCall(fastContext, stopAt);
            PumpCalls = 0;
            ResetSearchNodeCount();
            const TRun fast{NegamaxSearch(fastContext, depth, -ScoreBound, ScoreBound, p), SearchNodeCount(),
                            PumpCalls};
            TRecordedProgress fastProgress;
            fastContext.StopRequested = false;
            PumpCalls = 0;
            ResetSearchNodeCount();
            const TMove fastMove = FindBestMove(fastContext, p, fastProgress);
            const TRun fastRoot{0, SearchNodeCount(), PumpCalls};

            TSearchContext slowContext;
            StopAtPumpCall(slowContext, stopAt);
            PumpCalls = 0;
            plain::Nodes = 0;
            ASSERT_EQ(fast.Value, plain::NegamaxSearch(slowContext, depth, -ScoreBound, ScoreBound, p))
                << i << " stop " << stopAt;
            ASSERT_EQ(fast.Nodes, plain::Nodes) << i << " stop " << stopAt;
            ASSERT_EQ(fast.Pumps, PumpCalls) << i << " stop " << stopAt;
            TRecordedProgress slowProgress;
            slowContext.StopRequested = false;
            PumpCalls = 0;
            plain::Nodes = 0;
            ASSERT_EQ(fastMove, plain::FindBestMove(slowContext, p, slowProgress)) << i << " stop " << stopAt;
            ASSERT_EQ(fastRoot.Nodes, plain::Nodes) << i << " stop " << stopAt;
            ASSERT_EQ(fastRoot.Pumps, PumpCalls) << i << " stop " << stopAt;
            ASSERT_EQ(fastProgress.Values, slowProgress.Values) << i << " stop " << stopAt;
        }
    }
}

TEST_F(FastEngineTest, ChoosesAsThePlainSearch) {
    std::vector<TGamePosition> positions = PlayedPositions(17, 2, 12);
    for (const TGamePosition& p : EdgePositions()) positions.push_back(p);
    for (size_t i = 0; i < positions.size(); ++i) {
        Difficulty = 1 + static_cast<int32_t>(i % 3);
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
