// The user's moves: releases delivered through the window system, the release
// filter and the point-to-square arithmetic, the selection states, the
// compulsory-capture message, multi-jumps and the end of a game.

#include "WindowTest.h"

using vcl::testing::MouseUpAt;
using vcl::testing::WaitUntil;

namespace {

class MouseTest : public TwoPlayersTest {
protected:
    bool Selected(int32_t col, int32_t row) const {
        return W().PieceSelected && W().SelectedCol == col && W().SelectedRow == row;
    }
    bool NothingSelected() const { return !W().PieceSelected && W().SelectedCol == -1 && W().SelectedRow == -1; }
};

}  // namespace

TEST_F(MouseTest, ReleasesMapToSquaresAtTheCurrentSizeAndTheFilterEdgesHold) {
    struct Case {
        int x, y;
        Square king;   // where a black king stands for the case
        bool selects;  // the release selects it
    };
    // Design size: the board area is 416 x 418 below the 57-pixel panel.
    const Case cases[] = {
        {0, 60, {0, 0}, false},     // X = 0
        {1, 58, {0, 0}, true},      // the first pixel of square (0,0)
        {51, 108, {0, 0}, true},    //
        {1, 57, {0, 0}, false},     // Y = the panel's height
        {52, 110, {1, 1}, true},    // X = 52 is column 1, Y = 110 row 1
        {415, 474, {7, 7}, true},   // the last pixels of the area
        {416, 474, {7, 7}, false},  // X = the width of the board area
        {415, 475, {7, 7}, false},  // Y = the client height
        {100, 600, {1, 7}, false},  // below the window
        {-3, 100, {0, 0}, false},   // left of it
        {300, -5, {5, 1}, false},   // above it, over the menu bar
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("release at " + std::to_string(c.x) + ", " + std::to_string(c.y));
        Put(MakePosition({{c.king.first, c.king.second, BlackKing}, {4, 4, WhiteMan}}, Black));
        const int paints = Paints();
        MouseUpAt(W(), c.x, c.y);
        EXPECT_EQ(Selected(c.king.first, c.king.second), c.selects);
        if (!c.selects) {
            EXPECT_TRUE(NothingSelected());
            EXPECT_EQ(Paints(), paints) << "an ignored release repaints nothing";
        }
    }
    // At another size the arithmetic follows it: 802 x 475 gives a board 604 wide.
    W().SetClientWidth(802);
    ASSERT_TRUE(WaitUntil([&] { return W().ClientWidth() == 802; }));
    Put(MakePosition({{1, 1, BlackKing}, {4, 4, WhiteMan}}, Black));
    MouseUpAt(W(), 75, 110);  // 75 * 8 / 604 = 0
    EXPECT_TRUE(NothingSelected());
    MouseUpAt(W(), 76, 110);  // 76 * 8 / 604 = 1
    EXPECT_TRUE(Selected(1, 1));
}

TEST_F(MouseTest, AnyButtonActsAsTheLeftOne) {
    for (const TMouseButton button : {mbLeft, mbRight, mbMiddle}) {
        Put(Start());
        ClickSquare(2, 2, button);
        EXPECT_TRUE(Selected(2, 2)) << "button " << button;
        ClickSquare(3, 3, button);
        EXPECT_EQ(W().LastMove, (TMove{2, 2, 3, 3})) << "button " << button;
    }
}

TEST_F(MouseTest, ClicksSelectDropAndMoveTheSelectionAndATargetMakesTheMove) {
    Put(Start());
    int paints = Paints();
    ClickSquare(1, 1);  // an own man that cannot move, no capture anywhere
    EXPECT_TRUE(NothingSelected());
    EXPECT_EQ(Paints(), paints);
    ClickSquare(3, 3);  // an empty square
    ClickSquare(1, 5);  // a white man
    EXPECT_TRUE(NothingSelected());

    ClickSquare(2, 2);
    EXPECT_TRUE(Selected(2, 2));
    EXPECT_EQ(Paints(), paints + 1);
    ClickSquare(2, 2);  // the selected square again
    EXPECT_TRUE(NothingSelected());
    EXPECT_EQ(Paints(), paints + 2);

    ClickSquare(2, 2);
    ClickSquare(1, 1);  // another own piece, even one that cannot move
    EXPECT_TRUE(Selected(1, 1));
    EXPECT_TRUE(Boxes().empty());
    paints = Paints();
    ClickSquare(4, 4);  // no target of (1,1)
    ClickSquare(0, 2);  // own piece: the selection moves
    EXPECT_TRUE(Selected(0, 2));
    EXPECT_EQ(Paints(), paints + 1) << "only the move of the selection repainted";
    ClickSquare(2, 4);  // no target of (0,2)
    EXPECT_TRUE(Selected(0, 2));

    // A move: the last move is marked, the selection dropped, the computer's timer started.
    W().StopButton->Click();
    ClickSquare(1, 3);
    EXPECT_EQ(W().LastMove, (TMove{0, 2, 1, 3}));
    EXPECT_TRUE(NothingSelected());
    EXPECT_EQ(W().CurrentPosition.SideToMove, White);
    EXPECT_EQ(W().History.Count, 2);
    EXPECT_EQ(SquaresIn(LastMoveColor), (SquareSet{{0, 2}, {1, 3}}));
    EXPECT_FALSE(W().SearchContext.StopRequested) << "a move clears the stop flag";
    EXPECT_TRUE(W().ComputerTimer->Enabled());
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(MouseTest, APieceThatCannotMoveWhileACaptureIsCompulsoryGetsYouMustTake) {
    Put(DoubleJump());
    const int paints = Paints();
    ClickSquare(0, 0);
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"You must take!!"}));
    EXPECT_EQ(Boxes()[0].caption, "Corvan Draughts!!");
    EXPECT_TRUE(NothingSelected());
    EXPECT_EQ(Paints(), paints);
}

TEST_F(MouseTest, AMultiJumpKeepsThePieceSelectedOnItsLandingSquare) {
    Put(DoubleJump());
    Move(2, 2, 4, 4);
    EXPECT_TRUE(Selected(4, 4));
    EXPECT_EQ(W().LastMove, (TMove{2, 2, 4, 4})) << "only this hop";
    EXPECT_EQ(W().CurrentPosition.SideToMove, Black);
    EXPECT_EQ(SquareColour(4, 4), HighlightColor);
    EXPECT_EQ(SquareColour(2, 2), LastMoveColor);
    // Dropped and then another piece picked: it cannot move, since the jump must go on.
    ClickSquare(4, 4);
    EXPECT_TRUE(NothingSelected());
    ClickSquare(0, 0);
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"You must take!!"}));
    ClickSquare(4, 4);
    ClickSquare(6, 6);
    EXPECT_TRUE(NothingSelected());
    EXPECT_EQ(W().LastMove, (TMove{4, 4, 6, 6}));
    EXPECT_EQ(W().CurrentPosition.SideToMove, White);
    EXPECT_EQ(W().History.Count, 3);
}

TEST_F(MouseTest, WithTheSelectionFlagLeftOnButNoSquareOnlyAnOwnPieceIsTaken) {
    Put(Start());
    W().PieceSelected = true;  // as the computer's turn can leave it
    ClickSquare(3, 3);
    ClickSquare(5, 5);
    EXPECT_TRUE(W().PieceSelected);
    EXPECT_EQ(W().SelectedCol, -1);
    ClickSquare(2, 2);
    EXPECT_TRUE(Selected(2, 2));
}

TEST_F(MouseTest, AWinningMoveIsDrawnBeforeItsBoxAndTheComputerStartsAfterIt) {
    struct Case {
        const char* name;
        TGamePosition position;
        TMove move;
        const char* box;
    };
    const Case cases[] = {
        {"Black wins", MakePosition({{2, 2, BlackMan}, {3, 3, WhiteMan}}, Black), {2, 2, 4, 4}, "Black Wins!"},
        {"White wins", MakePosition({{3, 5, WhiteMan}, {2, 4, BlackMan}}, White), {3, 5, 1, 3}, "White Wins!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Put(c.position);
        W().StopButton->Click();
        bool drawnFirst = false, stillStopped = false;
        Watcher().AnswerWhen([&] {
            drawnFirst = SquaresIn(LastMoveColor) == SquareSet{{c.move.FromCol, c.move.FromRow}, {c.move.ToCol, c.move.ToRow}};
            stillStopped = W().SearchContext.StopRequested && !W().ComputerTimer->Enabled();
            return true;
        });
        const std::size_t before = Boxes().size();
        Move(c.move.FromCol, c.move.FromRow, c.move.ToCol, c.move.ToRow);
        Watcher().AnswerWhen({});
        ASSERT_EQ(Boxes().size(), before + 1);
        EXPECT_EQ(Boxes().back().text, c.box);
        EXPECT_TRUE(drawnFirst);
        EXPECT_TRUE(stillStopped) << "the computer is started only once the box is closed";
        EXPECT_FALSE(W().SearchContext.StopRequested);
        EXPECT_TRUE(W().ComputerTimer->Enabled());
        // The position is finished: every release is ignored.
        ClickSquare(c.move.ToCol, c.move.ToRow);
        EXPECT_TRUE(NothingSelected());
    }
}

TEST_F(MouseTest, ReleasesAreIgnoredWhileTheComputerPlaysTheSideToMove) {
    W().StopButton->Click();  // it would move at once
    ComputerPlays(false, true);
    Put(Start());
    ClickSquare(2, 2);
    EXPECT_TRUE(NothingSelected());
    W().Player2Box->Click();
    ClickSquare(2, 2);
    EXPECT_TRUE(Selected(2, 2));
}

TEST_F(MouseTest, AWindowWithNoBoardAreaIgnoresEveryRelease) {
    struct Case {
        int width, height;
    };
    for (const Case c : {Case{198, 475}, Case{614, 57}, Case{199, 59}}) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        W().SetClientWidth(c.width);
        W().SetClientHeight(c.height);
        ASSERT_TRUE(WaitUntil([&] { return W().ClientWidth() == c.width && W().ClientHeight() == c.height; }));
        Put(MakePosition({{0, 0, BlackKing}, {4, 4, WhiteMan}}, Black));
        // The panels cover the whole client area, so the window system brings
        // the form no release at all; the handler's own filter must hold too.
        for (int x = -1; x <= 3; ++x)
            for (int y = 55; y <= 60; ++y) W().FormMouseUp(&W(), mbLeft, {}, x, y);
        EXPECT_TRUE(NothingSelected());
    }
}
