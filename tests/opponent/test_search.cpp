// NegamaxSearch: values, the depth rule for hops that keep the turn, message pumping
// and the stop flag.
#include <gtest/gtest.h>

#include "Boardu.h"
#include "Opponentu.h"
#include "PositionBuilder.h"
#include "Positions.h"
#include "SearchTest.h"

namespace {

struct TSearchCase {
    const char* Name;
    TGamePosition Position;
    int32_t Depth;
    int32_t Value;
    uint64_t Nodes;
    int32_t Pumps;
};

// A white man hemmed in on (1, 1) by two black kings: White to move has no legal move.
TGamePosition WhiteHemmedIn() {
    return MakePosition({{1, 1, WhiteMan}, {0, 0, BlackKing}, {2, 0, BlackKing}}, White);
}

using NegamaxSearchTest = SearchTest;

TEST_F(NegamaxSearchTest, ValuesPositionsForTheSideToMove) {
    const TSearchCase cases[] = {
        // At depth 0 the game result is not consulted.
        {"depth 0, no legal move", WhiteHemmedIn(), 0, 4 - 12, 1, 1},
        {"depth 0, no piece left", MakePosition({{3, 3, BlackKing}}, White), 0, -6, 1, 1},
        {"depth 1, no legal move", WhiteHemmedIn(), 1, -WinScore, 1, 1},
        {"depth 1, the other side has no piece", MakePosition({{3, 3, WhiteKing}}, White), 1, WinScore, 1, 1},
        // White takes the last black piece; the loss shows one turn below.
        {"win one turn ahead", MakePosition({{3, 5, WhiteMan}, {4, 4, BlackMan}}, White), 2, WinScore, 2, 1},
        {"win one turn ahead, too shallow", MakePosition({{3, 5, WhiteMan}, {4, 4, BlackMan}}, White), 1, 3, 2,
         2},
        {"win five turns ahead", MakePosition({{7, 3, WhiteKing}, {6, 6, WhiteMan}, {7, 5, BlackMan}}, White), 6,
         WinScore, 316, 273},
        {"win five turns ahead, too shallow",
         MakePosition({{7, 3, WhiteKing}, {6, 6, WhiteMan}, {7, 5, BlackMan}}, White), 5, 6, 116, 97},
        // (2,6)x(4,4) keeps the turn: searched at depth 1 again, not negated; then
        // (4,4)x(2,2) passes it, and only there the static score is taken: White 4, Black 1.
        {"double capture at depth 1",
         MakePosition({{2, 6, WhiteMan}, {3, 5, BlackMan}, {3, 3, BlackMan}, {7, 1, BlackMan}}, White), 1, 3, 3,
         3},
        // (3,5)x(5,3) passes the turn: depth 0 below, negated. White 3, Black 1.
        {"capture that ends the turn",
         MakePosition({{3, 5, WhiteMan}, {4, 4, BlackMan}, {7, 1, BlackMan}}, White), 1, 2, 2, 2},
        {"start position, depth 2", StartPosition(), 2, -5, 57, 56},
    };
    for (const TSearchCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TSearchContext context;
        ResetSearchNodeCount();
        PumpCalls = 0;
        EXPECT_EQ(NegamaxSearch(context, c.Depth, -ScoreBound, ScoreBound, c.Position), c.Value);
        EXPECT_EQ(SearchNodeCount(), c.Nodes);
        EXPECT_EQ(PumpCalls, c.Pumps);
    }
}

// Node counts are running sums of the perft figures: every turn sequence once.
TEST_F(NegamaxSearchTest, VisitsTheWholeTreeFromTheStart) {
    const uint64_t nodes[] = {1, 8, 57, 359, 1828, 9189};
    const int32_t values[] = {-4, -4, -5, -4, -5, -4};
    for (int32_t depth = 0; depth <= 5; ++depth) {
        TSearchContext context;
        ResetSearchNodeCount();
        EXPECT_EQ(NegamaxSearch(context, depth, -ScoreBound, ScoreBound, StartPosition()), values[depth]) << depth;
        EXPECT_EQ(SearchNodeCount(), nodes[depth]) << depth;
    }
}

// Pins the tree of three middlegames, kings and a compulsory double jump among them.
TEST_F(NegamaxSearchTest, PinsTheTreeOfMiddlegames) {
    struct TPin {
        const char* Name;
        TGamePosition Position;
        int32_t Values[3];  // depths 2, 3, 4
        uint64_t Nodes[3];
    };
    const TPin pins[] = {
        {"men", MenMiddlegame(), {-4, -2, -3}, {41, 192, 894}},
        {"kings", KingsMiddlegame(), {-1, 5, 4}, {34, 120, 584}},
        {"double jump", DoubleJumpMiddlegame(), {8, 9, 8}, {13, 55, 276}},
    };
    for (const TPin& pin : pins) {
        for (int32_t i = 0; i < 3; ++i) {
            TSearchContext context;
            ResetSearchNodeCount();
            EXPECT_EQ(NegamaxSearch(context, i + 2, -ScoreBound, ScoreBound, pin.Position), pin.Values[i])
                << pin.Name << " depth " << i + 2;
            EXPECT_EQ(SearchNodeCount(), pin.Nodes[i]) << pin.Name << " depth " << i + 2;
        }
    }
}

TEST_F(NegamaxSearchTest, CountsTheBoardAfreshAndLeavesTheCallersPositionAlone) {
    TGamePosition position = StartPosition();
    position.Score = 999;  // stale: the leaf value must not come from it
    const TGamePosition before = position;
    TSearchContext context;
    EXPECT_EQ(NegamaxSearch(context, 0, -ScoreBound, ScoreBound, position), -4);
    EXPECT_EQ(NegamaxSearch(context, 3, -ScoreBound, ScoreBound, position), -4);
    EXPECT_EQ(position, before);
}

// The best starts from alpha; the window never cuts a child off.
TEST_F(NegamaxSearchTest, BestStartsFromAlpha) {
    TSearchContext context;
    EXPECT_EQ(NegamaxSearch(context, 2, 1000, ScoreBound, StartPosition()), 1000);
    ResetSearchNodeCount();
    EXPECT_EQ(NegamaxSearch(context, 2, -ScoreBound, -ScoreBound, StartPosition()), -5);
    EXPECT_EQ(SearchNodeCount(), 57u);
}

struct TStopCase {
    const char* Name;
    TGamePosition Position;
    int32_t Depth;
    int32_t StopAtPump;  // 0: the flag is set before the call; -1: never
    bool StartAgain;     // a Start handled in the same pump call clears the flag again
    int32_t Value;
    uint64_t Nodes;
    int32_t Pumps;
};

// White men on (2,4) and (5,5): the two moves of (2,4) are worth -1 to White, those of
// (5,5) 0, in scan order.
TGamePosition TwoMenWhite() {
    return MakePosition({{2, 4, WhiteMan}, {5, 5, WhiteMan}, {0, 0, BlackKing}}, White);
}

TEST_F(NegamaxSearchTest, StopsWhereverTheFlagIsSet) {
    const TStopCase cases[] = {
        {"set on entry", StartPosition(), 3, 0, false, -ScoreBound, 1, 0},
        {"set on entry, depth 0", StartPosition(), 0, 0, false, -ScoreBound, 1, 0},
        {"in the pump of a depth-1 node", StartPosition(), 1, 1, false, -4, 1, 1},
        {"in the pump of a lost depth-1 node", WhiteHemmedIn(), 1, 1, false, -WinScore, 1, 1},
        {"in the pump of a won depth-1 node", MakePosition({{3, 3, WhiteKing}}, White), 1, 1, false, WinScore, 1,
         1},
        {"in the second child", TwoMenWhite(), 1, 3, false, -1, 3, 3},
        {"not stopped", TwoMenWhite(), 1, -1, false, 0, 5, 5},
        {"stop and start in one pump call", StartPosition(), 2, 1, true, -5, 57, 56},
        // The first child searches none of its children: its static score.
        {"in the pump of the first child", StartPosition(), 2, 1, false, -4, 2, 1},
        // The first child stops after its second child: the best of the two, not its
        // static score (which would give -4).
        {"in a grandchild", StartPosition(), 2, 3, false, -5, 4, 3},
    };
    for (const TStopCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TSearchContext context;
        context.StopRequested = c.StopAtPump == 0;
        const int32_t stopAt = c.StopAtPump;
        const bool startAgain = c.StartAgain;
        OnPump = [&context, stopAt, startAgain] {
            if (PumpCalls != stopAt) return;
            context.StopRequested = true;
            if (startAgain) context.StopRequested = false;
        };
        ResetSearchNodeCount();
        PumpCalls = 0;
        EXPECT_EQ(NegamaxSearch(context, c.Depth, -ScoreBound, ScoreBound, c.Position), c.Value);
        EXPECT_EQ(SearchNodeCount(), c.Nodes);
        EXPECT_EQ(PumpCalls, c.Pumps);
    }
}

}  // namespace
