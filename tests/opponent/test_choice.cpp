// FindBestMove: the root loop, its progress report, the difficulty read before each
// searched move, the random choice among equally good moves, and stops.
#include <gtest/gtest.h>

#include <vector>

#include "Boardu.h"
#include "Legalu.h"
#include "Opponentu.h"
#include "PositionBuilder.h"
#include "Positions.h"
#include "Random.h"
#include "SearchTest.h"

namespace {

// Black's seven moves from the start, in scan order.
const std::vector<TMove> StartMoves = {{0, 2, 1, 3}, {2, 2, 1, 3}, {2, 2, 3, 3}, {4, 2, 3, 3},
                                       {4, 2, 5, 3}, {6, 2, 5, 3}, {6, 2, 7, 3}};

TGamePosition WhiteToMoveFromTheStart() {
    TGamePosition p = StartPosition();
    p.SideToMove = White;
    return p;
}
const std::vector<TMove> WhiteStartMoves = {{1, 5, 0, 4}, {1, 5, 2, 4}, {3, 5, 2, 4}, {3, 5, 4, 4},
                                            {5, 5, 4, 4}, {5, 5, 6, 4}, {7, 5, 6, 4}};

using FindBestMoveTest = SearchTest;

TEST_F(FindBestMoveTest, NoLegalMoveGivesTheMarkerAndLeavesTheGeneratorAlone) {
    const TGamePosition positions[] = {
        MakePosition({{1, 1, WhiteMan}, {0, 0, BlackKing}, {2, 0, BlackKing}}, White),
        MakePosition({{3, 3, BlackKing}}, White),
    };
    for (const TGamePosition& position : positions) {
        SeedRandomGenerator(1);
        TSearchContext context;
        TRecordedProgress progress;
        EXPECT_TRUE(IsNoMove(FindBestMove(context, position, progress)));
        EXPECT_EQ(progress.Values, (std::vector<int32_t>{0, 0}));
        EXPECT_EQ(DrawRandom(), 130);  // the draw that followed the seeding
        EXPECT_EQ(SearchNodeCount(), 0u);
    }
}

TEST_F(FindBestMoveTest, ASingleMoveIsPlayedAfterOneSeedingAndOneDraw) {
    // White must take on (4,4); Black keeps a man.
    const TGamePosition position = MakePosition({{3, 5, WhiteMan}, {4, 4, BlackMan}, {7, 1, BlackMan}}, White);
    const TGamePosition before = position;
    Seconds = 1'000'000;  // draws after seeding: 19059, 29279, ...
    TSearchContext context;
    TRecordedProgress progress;
    EXPECT_EQ(FindBestMove(context, position, progress), (TMove{3, 5, 5, 3}));
    EXPECT_EQ(progress.Values, (std::vector<int32_t>{0, 50, 0}));
    EXPECT_EQ(DrawRandom(), 29279);
    EXPECT_EQ(DifficultyReads, 1);
    EXPECT_EQ(position, before);
    EXPECT_EQ(context.Root, position);
}

TEST_F(FindBestMoveTest, AMoveThatEndsTheGameIsNotSearched) {
    // Either capture takes Black's last piece.
    const TGamePosition position = MakePosition({{2, 4, WhiteMan}, {4, 4, WhiteMan}, {3, 3, BlackMan}}, White);
    const std::vector<TMove> tied = {{2, 4, 4, 2}, {4, 4, 2, 2}};
    struct TCase {
        int32_t Difficulty;
        int64_t Seconds;  // second draws: 346, 130
        size_t Pick;
    };
    const TCase cases[] = {{1, 0, 0}, {12, 0, 0}, {12, 1'700'000'000, 1}};
    for (const TCase& c : cases) {
        Difficulty = c.Difficulty;
        Seconds = c.Seconds;
        DifficultyReads = 0;
        ResetSearchNodeCount();
        TSearchContext context;
        TRecordedProgress progress;
        EXPECT_EQ(FindBestMove(context, position, progress), tied[c.Pick]) << c.Difficulty << " " << c.Seconds;
        EXPECT_EQ(SearchNodeCount(), 0u);
        EXPECT_EQ(DifficultyReads, 0);
        EXPECT_EQ(progress.Values, (std::vector<int32_t>{0, 33, 66, 0}));
    }
}

TEST_F(FindBestMoveTest, BlockingTheLastMoveWinsAtOnce) {
    // The king closes (6,6); the black man on (7,5) then has no move, nor a capture
    // onto (5,7).
    const TGamePosition position =
        MakePosition({{5, 5, WhiteKing}, {5, 7, WhiteMan}, {7, 5, BlackMan}}, White);
    Difficulty = 1;
    TSearchContext context;
    TRecordedProgress progress;
    EXPECT_EQ(FindBestMove(context, position, progress), (TMove{5, 5, 6, 6}));
    EXPECT_EQ(DifficultyReads, 5);  // six moves; all but the winner are searched
}

// At difficulty 1 every opening move of either side is worth the same.
TEST_F(FindBestMoveTest, TiesStandInScanOrderAndTheDrawPicksOne) {
    Difficulty = 1;
    struct TCase {
        int64_t Seconds;
        size_t Pick;  // second draw after the seed, mod 7
    };
    const TCase cases[] = {{0, 3}, {1, 4}, {1'000'000, 5}, {1'700'000'000, 4}};
    for (const TCase& c : cases) {
        Seconds = c.Seconds;
        TSearchContext context;
        TRecordedProgress progress;
        EXPECT_EQ(FindBestMove(context, StartPosition(), progress), StartMoves[c.Pick]) << c.Seconds;
        EXPECT_EQ(progress.Values, (std::vector<int32_t>{0, 12, 25, 37, 50, 62, 75, 87, 0}));
        // Another position with as many ties, in the same second: the same index.
        EXPECT_EQ(FindBestMove(context, WhiteToMoveFromTheStart(), progress), WhiteStartMoves[c.Pick]);
    }
}

TEST_F(FindBestMoveTest, ACaptureThatKeepsTheTurnIsSearchedAtFullDepthWithoutNegation) {
    // (2,6)x(4,4) goes on to (2,2): worth 3 to White, searched two nodes deep.
    // (7,5)x(5,3) passes the turn: worth -1, five nodes. Negating the first would pick the second.
    const TGamePosition position = MakePosition({{2, 6, WhiteMan}, {7, 5, WhiteMan}, {1, 7, WhiteMan},
                                                 {3, 5, BlackMan}, {3, 3, BlackMan}, {6, 4, BlackMan},
                                                 {0, 0, BlackMan}},
                                                White);
    Difficulty = 1;
    TSearchContext context;
    TRecordedProgress progress;
    EXPECT_EQ(FindBestMove(context, position, progress), (TMove{2, 6, 4, 4}));
    EXPECT_EQ(SearchNodeCount(), 7u);
    EXPECT_EQ(NodesAtRead, (std::vector<uint64_t>{0, 2}));
}

TEST_F(FindBestMoveTest, ReadsTheDifficultyAfreshBeforeEachSearchedMove) {
    // The slider moves from 3 to 5 while the first root move is searched: that move's
    // tree at depth 3 has 292 nodes, the trees of the six others at depth 5 have 8456,
    // 5455, 5881, 5427, 5289 and 8360.
    Difficulty = 3;
    OnPump = [] { Difficulty = 5; };
    TSearchContext context;
    TRecordedProgress progress;
    FindBestMove(context, StartPosition(), progress);
    EXPECT_EQ(NodesAtRead, (std::vector<uint64_t>{0, 292, 8748, 14203, 20084, 25511, 30800}));
    EXPECT_EQ(SearchNodeCount(), 39160u);
}

// The size of the whole tree, the pump calls and the move chosen (the clock fixed),
// from the start and from the middlegames.
TEST_F(FindBestMoveTest, PinsTheTreeAtDifficultiesEightAndNine) {
    struct TPin {
        const char* Name;
        TGamePosition Position;
        int32_t Difficulty;
        uint64_t Nodes;
        int32_t Pumps;
        TMove Move;
    };
    const TPin pins[] = {
        {"start", StartPosition(), 8, 5'135'255, 4'889'383, {6, 2, 5, 3}},
        {"start", StartPosition(), 9, 24'045'582, 22'873'956, {6, 2, 5, 3}},
        {"men", MenMiddlegame(), 9, 7'374'533, 6'942'098, {2, 2, 3, 3}},
        {"kings", KingsMiddlegame(), 9, 19'838'991, 19'133'540, {5, 5, 4, 4}},
        {"double jump", DoubleJumpMiddlegame(), 9, 1'854'892, 1'791'923, {4, 6, 2, 4}},
    };
    for (const TPin& pin : pins) {
        SCOPED_TRACE(pin.Name);
        Difficulty = pin.Difficulty;
        ResetSearchNodeCount();
        PumpCalls = 0;
        TSearchContext context;
        TRecordedProgress progress;
        EXPECT_EQ(FindBestMove(context, pin.Position, progress), pin.Move);
        EXPECT_EQ(SearchNodeCount(), pin.Nodes);
        EXPECT_EQ(PumpCalls, pin.Pumps);
    }
}

TEST_F(FindBestMoveTest, AStopStillYieldsALegalMove) {
    struct TCase {
        const char* Name;
        TGamePosition Position;
        int32_t StopAtPump;  // 0: set before the call
        int64_t Seconds;
        TMove Expected;
        uint64_t Nodes;
    };
    const TCase cases[] = {
        // Every move searched after the stop passes the turn and scores +ScoreBound.
        {"stopped before", StartPosition(), 0, 1'000'000, StartMoves[19059 % 7], 7},
        {"stopped in the first move", StartPosition(), 1, 1'000'000, StartMoves[1 + 19059 % 6], 7},
        // Both captures keep the turn: the second scores -ScoreBound, the first keeps its
        // cut-short value.
        {"stopped in the first of two hops", DoubleJumpMiddlegame(), 1, 1'000'000, TMove{2, 6, 4, 4}, 2},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Difficulty = 1;
        Seconds = c.Seconds;
        TSearchContext context;
        context.StopRequested = c.StopAtPump == 0;
        if (c.StopAtPump > 0) StopAtPumpCall(context, c.StopAtPump);
        PumpCalls = 0;
        ResetSearchNodeCount();
        TRecordedProgress progress;
        const TMove move = FindBestMove(context, c.Position, progress);
        EXPECT_EQ(move, c.Expected);
        EXPECT_TRUE(IsLegalMove(c.Position, move));
        EXPECT_EQ(SearchNodeCount(), c.Nodes);
        EXPECT_TRUE(context.StopRequested);
        EXPECT_EQ(progress.Values.back(), 0);
        OnPump = nullptr;
    }
}

}  // namespace
