// Drawing the board: the colour of every square by the rules in their order,
// the outlines, the pictures, the board stretched over the board area and the
// turn text.

#include "Makemoveu.h"
#include "WindowTest.h"

using vcl::testing::GrabClient;

namespace {

// Puts the window into a chosen state, has it painted and compares pixels with the expected
// colours. The colour, outline and picture tests read the unscaled BoardBitmap, while the
// stretching test reads a grab of the client area. State fields written directly need a Refresh
// before the pixels are read; it paints at once, so no waiting is needed. Each PaintCase pairs
// such a state with the squares expected green and red, and a square in neither set must show its
// base colour.
struct PaintCase {
    const char* name;
    TGamePosition position;
    TMove lastMove;
    bool pieceSelected;
    // Independent of pieceSelected: the flag may be on with no square, or a square may be marked
    // with the flag off.
    Square selected;
    bool legalMoves;
    SquareSet green;
    // Only the squares that stay red: a last-move square that is also green is left out of this
    // set or is listed in both without effect, since green is looked up first.
    SquareSet red;
};

// Columns and rows run from 0 to 7, so -1 matches no square and nothing is painted red.
constexpr TMove NoLastMove{-1, -1, -1, -1};

}  // namespace

TEST_F(WindowTest, EverySquareHasTheColourOfTheLastRuleThatApplies) {
    Open();
    // Black has made the first hop and the same piece must go on from (4, 4) to (6, 6).
    const TGamePosition midJump = After(DoubleJump(), {{2, 2, 4, 4}});
    const TGamePosition whiteToMove = After(Start(), {{2, 2, 3, 3}});
    // The last move need not fit the position, as painting only takes its squares. With 5,5 to 3,3
    // as the last move and (2, 2) selected, (3, 3) is both a target and a last-move square: it
    // turns green and only (5, 5) is red.
    const PaintCase cases[] = {
        {"a new game: the movable black men", Start(), NoLastMove, false, {-1, -1}, true,
         {{0, 2}, {2, 2}, {4, 2}, {6, 2}}, {}},
        {"White to move: its movable men only", whiteToMove, {2, 2, 3, 3}, false, {-1, -1}, true,
         {{1, 5}, {3, 5}, {5, 5}, {7, 5}}, {{2, 2}, {3, 3}}},
        {"a piece selected: it and its targets", Start(), NoLastMove, true, {2, 2}, true, {{2, 2}, {1, 3}, {3, 3}}, {}},
        {"Legal Moves off: the last move and the selected square", Start(), {2, 2, 3, 3}, true, {5, 5}, false,
         {{5, 5}}, {{2, 2}, {3, 3}}},
        {"a compulsory capture: only the piece that can take", DoubleJump(), NoLastMove, false, {-1, -1}, true,
         {{2, 2}}, {}},
        {"the landing square of a multi-jump stays selected", midJump, {2, 2, 4, 4}, true, {4, 4}, true,
         {{4, 4}, {6, 6}}, {{2, 2}}},
        {"during a multi-jump only the jumping piece moves", midJump, {2, 2, 4, 4}, false, {-1, -1}, true, {{4, 4}},
         {{2, 2}}},
        {"a last-move square that is a target", Start(), {5, 5, 3, 3}, true, {2, 2}, true, {{2, 2}, {1, 3}, {3, 3}},
         {{5, 5}}},
        {"a last-move square with a movable piece", Start(), {0, 2, 1, 1}, false, {-1, -1}, true,
         {{0, 2}, {2, 2}, {4, 2}, {6, 2}}, {{1, 1}}},
        {"selected without a square: nothing green", Start(), {2, 2, 3, 3}, true, {-1, -1}, true, {}, {{2, 2}, {3, 3}}},
        {"marked without a selection (the computer's move)", Start(), NoLastMove, false, {1, 5}, false, {{1, 5}}, {}},
    };
    for (const PaintCase& c : cases) {
        SCOPED_TRACE(c.name);
        Put(c.position);
        // Set after Put, so nothing Put does to these fields can override the case.
        W().LastMove = c.lastMove;
        W().PieceSelected = c.pieceSelected;
        W().SelectedCol = c.selected.first;
        W().SelectedRow = c.selected.second;
        W().LegalMoves1->SetChecked(c.legalMoves);
        W().Refresh();
        for (int32_t col = 0; col < 8; ++col) {
            for (int32_t row = 0; row < 8; ++row) {
                const Square sq{col, row};
                // Green is looked up before red, the same precedence the painting must keep.
                const TColor expected = c.green.count(sq) ? HighlightColor
                                        : c.red.count(sq) ? LastMoveColor
                                                          : BaseColour(col, row);
                EXPECT_EQ(SquareColour(col, row), expected) << "square (" << col << "," << row << ")";
            }
        }
    }
}

TEST_F(WindowTest, SquaresAreOutlinedAndPiecesDrawnTwoPixelsInWithTheSquareShowingThrough) {
    Open();
    TCanvas& board = *W().BoardBitmap->Canvas();
    EXPECT_EQ(DarkSquareColor, RGB(189, 132, 107));
    EXPECT_EQ(LightSquareColor, RGB(255, 247, 198));
    EXPECT_EQ(HighlightColor, RGB(136, 255, 136));
    EXPECT_EQ(LastMoveColor, RGB(255, 0, 0));
    // The default pen: one black pixel round each 52 x 52 square.
    for (int32_t i = 0; i < 8; ++i) {
        // Square i covers the pixels from i * 52 to i * 52 + 51, and both ends are outline. Square
        // 1 runs from 52 to 103, so the line between squares 0 and 1 is two pixels wide, at 51 and
        // 52.
        const int edge = i * SquareSize;
        EXPECT_EQ(board.Pixels(edge, 30), clBlack);
        EXPECT_EQ(board.Pixels(edge + 51, 30), clBlack);
        EXPECT_EQ(board.Pixels(30, edge), clBlack);
        EXPECT_EQ(board.Pixels(30, edge + 51), clBlack);
        // Row 3 is empty in the starting position, so no picture can cover this pixel.
        EXPECT_EQ(board.Pixels(edge + 1, 3 * SquareSize + 30), BaseColour(i, 3)) << "inside the outline";
    }
    // A black man on a green square, white men on dark ones, a king on a red one.
    W().LastMove = {3, 5, 4, 4};
    // Written straight into the board, without a move or a history entry; (4, 4) is empty at the
    // start and is a square of the last move set above.
    W().CurrentPosition.Board[SquareIndex(4, 4)] = WhiteKing;
    W().Refresh();
    const Piece pieces[] = {{2, 2, BlackMan}, {1, 5, WhiteMan}, {4, 4, WhiteKing}, {7, 7, WhiteMan}};
    for (const Piece& p : pieces) {
        // The colour actually painted is the reference here, so the loop below tests only the
        // picture and its transparency.
        const TColor square = SquareColour(p.Col, p.Row);
        TCanvas& picture = *W().PieceBitmaps[p.Code]->Canvas();
        int mismatches = 0;
        for (int y = 0; y < W().PieceBitmaps[p.Code]->Height(); ++y) {
            for (int x = 0; x < W().PieceBitmaps[p.Code]->Width(); ++x) {
                const TColor pixel = picture.Pixels(x, y);
                // LightSquareColor is the transparent colour of the pictures: such a pixel must
                // show the square beneath, and every other one is copied unchanged.
                const TColor expected = pixel == LightSquareColor ? square : pixel;
                // For the man on (1, 5), picture pixel (0, 0) belongs at 1 * 52 + 2 = 54 across
                // and 5 * 52 + 2 = 262 down.
                mismatches += board.Pixels(p.Col * 52 + 2 + x, p.Row * 52 + 2 + y) != expected;
            }
        }
        EXPECT_EQ(mismatches, 0) << "piece " << p.Code << " on (" << p.Col << "," << p.Row << ")";
    }
}

TEST_F(WindowTest, TheWholeBoardIsStretchedOverTheBoardArea) {
    Open();
    struct Size {
        int width, height;
    };
    // The design size, one larger both ways and one smaller both ways whose width and height scale
    // differently.
    for (const Size size : {Size{614, 475}, Size{800, 600}, Size{500, 200}}) {
        SCOPED_TRACE(std::to_string(size.width) + " x " + std::to_string(size.height));
        W().SetClientWidth(size.width);
        W().SetClientHeight(size.height);
        ASSERT_TRUE(vcl::testing::WaitUntil([&] { return W().ClientWidth() == size.width; }));
        TBitmap shot;
        GrabClient(W(), shot);
        TCanvas& s = *shot.Canvas();
        // The control panel takes 198 pixels on the right. At 614 x 475 this leaves 416 across,
        // and the board fills the rows from 57 to 473.
        const int right = size.width - 198, bottom = size.height - 1;  // exclusive
        // Its outline: the black borders of the corner squares touch the area's edges.
        EXPECT_EQ(s.Pixels(0, 57), clBlack);
        EXPECT_EQ(s.Pixels(right - 1, 57), clBlack);
        EXPECT_EQ(s.Pixels(0, bottom - 1), clBlack);
        EXPECT_EQ(s.Pixels(right - 1, bottom - 1), clBlack);
        EXPECT_EQ(s.Pixels(0, bottom), clBtnFace) << "the last row is not the board's";
        EXPECT_NE(s.Pixels(right, 100), BaseColour(7, 1)) << "the control panel begins at " << right;
        // The middle of each empty square of rows 3 and 4, scaled both ways.
        for (int32_t col = 0; col < 8; ++col)
            for (int32_t row = 3; row <= 4; ++row) {
                // Multiplying before dividing keeps the scaling exact up to the final rounding. At
                // 800 x 600, right is 602 and bottom 599, so square (0, 3) is sampled at 26 * 602
                // / 416 = 37 and 57 + 182 * 542 / 416 = 294.
                const int x = (col * 52 + 26) * right / 416, y = 57 + (row * 52 + 26) * (bottom - 57) / 416;
                EXPECT_EQ(s.Pixels(x, y), BaseColour(col, row)) << col << "," << row;
            }
        if (size.width == 614) {
            // At the design size: unscaled across, one row taller than the bitmap.
            for (int x = 0; x < 416; ++x) ASSERT_EQ(s.Pixels(x, 57 + 100), W().BoardBitmap->Canvas()->Pixels(x, 100));
            EXPECT_EQ(bottom - 57, 417);
        }
    }
}

TEST_F(WindowTest, TheTurnTextNamesTheSideToMoveAtEveryPaint) {
    Open();
    // With the user playing both sides, no computer move can change the text between two checks.
    ComputerPlays(false, false);
    EXPECT_EQ(W().WhosGoLabel->Caption(), "Black...");
    Move(2, 2, 3, 3);
    EXPECT_EQ(W().WhosGoLabel->Caption(), "White...");
    // A multi-jump keeps it until the last hop.
    Put(DoubleJump());
    Move(2, 2, 4, 4);
    EXPECT_EQ(W().WhosGoLabel->Caption(), "Black...");
    // One click is enough, because the jumping piece stays selected on its landing square.
    ClickSquare(6, 6);
    EXPECT_EQ(W().WhosGoLabel->Caption(), "White...");
    // A finished game still names the side to move.
    Put(MakePosition({{2, 2, BlackMan}, {3, 3, WhiteMan}}, Black));
    Move(2, 2, 4, 4);
    // The capture takes White's last piece, yet the turn still passes to White; the label follows
    // SideToMove and not the result.
    EXPECT_EQ(W().GameResult, BlackWins);
    EXPECT_EQ(W().WhosGoLabel->Caption(), "White...");
}

TEST_F(WindowTest, PaintingChangesNoGameState) {
    Open();
    // In the middle of a jump, with a selection and a last move, one paint has green, red and
    // plain squares to draw.
    Put(After(DoubleJump(), {{2, 2, 4, 4}}));
    W().PieceSelected = true;
    W().SelectedCol = 4;
    W().SelectedRow = 4;
    W().LastMove = {2, 2, 4, 4};
    const TGamePosition position = W().CurrentPosition;
    // A copy, so a change made by painting would show as a difference in Current or Count.
    const TPositionHistory history = W().History;
    const int paints = Paints();
    W().Refresh();
    W().Refresh();
    // Two calls give two paints: they are not merged into one.
    EXPECT_EQ(Paints(), paints + 2) << "Refresh paints at once";
    EXPECT_EQ(W().CurrentPosition, position);
    EXPECT_EQ(W().History.Current, history.Current);
    EXPECT_EQ(W().History.Count, history.Count);
    EXPECT_TRUE(W().PieceSelected);
    EXPECT_EQ(W().SelectedCol, 4);
    EXPECT_EQ(W().LastMove, (TMove{2, 2, 4, 4}));
    EXPECT_TRUE(W().LegalMoves1->Checked());
}
