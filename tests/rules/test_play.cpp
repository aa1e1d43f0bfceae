// Whole-tree checks: perft from the start position, and the invariants of every
// position reached by random legal play.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "Boardu.h"
#include "Invariants.h"
#include "Legalu.h"
#include "Makemoveu.h"
#include "PositionBuilder.h"

namespace {

// Counts turn sequences: a step, or a whole capture by one piece (each hop sequence
// counted on its own), is one turn.
int64_t Perft(const TGamePosition& p, int depth) {
    if (depth == 0) return 1;
    int64_t total = 0;
    for (const TMove& m : AllLegalMoves(p)) {
        TGamePosition child = p;
        MakeMove(child, m);
        total += Perft(child, child.SideToMove == p.SideToMove ? depth : depth - 1);
    }
    return total;
}

TEST(Perft, MatchesThePublishedFiguresFromTheStart) {
    TGamePosition start{};
    SetUpNewGame(start);
    const int64_t expected[] = {7, 49, 302, 1469, 7361, 36768};
    for (int depth = 1; depth <= 6; ++depth) EXPECT_EQ(Perft(start, depth), expected[depth - 1]) << depth;
}

void ExpectInvariants(const TGamePosition& p) {
    ASSERT_NO_FATAL_FAILURE(ExpectPositionInvariants(p));
    // Every legal move is within reach of the nearby scan and the two counts agree.
    const std::vector<TMove> moves = AllLegalMoves(p);
    ASSERT_EQ(CountLegalMoves(p), static_cast<int32_t>(moves.size()) + 1);
    ASSERT_EQ(HasAnyLegalMove(p), !moves.empty());
    ASSERT_LE(moves.size(), 48u);
    for (const TMove& m : moves) {
        ASSERT_LE(AbsValue(m.ToCol - m.FromCol), 2);
        ASSERT_EQ(p.MustCapture, !IsSingleStep(p, m.FromCol, m.FromRow, m.ToCol, m.ToRow));
    }
}

TEST(RandomPlay, EveryPositionKeepsTheInvariants) {
    std::mt19937 rng(20261221);
    int finished = 0;
    for (int game = 0; game < 300; ++game) {
        TGamePosition p{};
        SetUpNewGame(p);
        for (int ply = 0; ply < 300; ++ply) {
            ASSERT_NO_FATAL_FAILURE(ExpectInvariants(p)) << "game " << game << " ply " << ply;
            const std::vector<TMove> moves = AllLegalMoves(p);
            if (moves.empty()) {
                EXPECT_EQ(GetGameResult(p), 3 - p.SideToMove);
                ++finished;
                break;
            }
            EXPECT_EQ(GetGameResult(p), PlayOn);
            MakeMove(p, moves[std::uniform_int_distribution<size_t>(0, moves.size() - 1)(rng)]);
        }
    }
    EXPECT_GT(finished, 0) << "random games should sometimes end";
}

}  // namespace
