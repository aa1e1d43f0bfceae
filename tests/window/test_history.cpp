// Back and Forward, the difficulty label and the View switches.

#include "Legalu.h"
#include "WindowTest.h"

using vcl::testing::ClickControl;
using vcl::testing::Key;
using vcl::testing::PressKey;
using vcl::testing::WaitUntil;

namespace {

// Clicks the window's buttons, slider and menu items, then checks the recorded history, the stop
// state and the painted squares. History.Current counts from 1, so the position on show is
// Positions[Current - 1], and Count is how many are recorded. A step that changes the position
// also stops the computer, while a click at either end of the record leaves it running. Running
// and Stopped each test both the stop flag and the timer, so a state where the two disagree
// satisfies neither.
class HistoryTest : public TwoPlayersTest {
protected:
    // The computer may move, not stopped and its timer on.
    bool Running() const { return !W().SearchContext.StopRequested && W().ComputerTimer->Enabled(); }
    bool Stopped() const { return W().SearchContext.StopRequested && !W().ComputerTimer->Enabled(); }
};

}  // namespace

TEST_F(HistoryTest, AtTheEndsBackAndForwardDoNothingAtAll) {
    // A step that takes effect sets the bar back to 0, so a bar still at 30 shows that both clicks
    // were ignored.
    W().ProgBar->SetPosition(30);
    const int paints = Paints();
    W().BackButton->Click();  // Current is 1 after a new game
    W().ForwardButton->Click();
    EXPECT_TRUE(Running()) << "the computer is left alone";
    EXPECT_EQ(W().ProgBar->Position(), 30);
    EXPECT_EQ(Paints(), paints);
    EXPECT_EQ(W().History.Current, 1);

    // One move brings Current and Count to 2, so Forward is again at the end, now with a position
    // behind it.
    Move(2, 2, 3, 3);
    W().ForwardButton->Click();  // Current equals Count
    EXPECT_TRUE(Running());
    EXPECT_EQ(W().History.Current, 2);
}

TEST_F(HistoryTest, BackAndForwardStepThroughTheRecordedPositionsAndStopTheComputer) {
    Move(2, 2, 3, 3);
    Move(5, 5, 4, 4);
    ClickSquare(3, 3);  // Black must take; the piece stays selected across the steps
    ASSERT_TRUE(W().PieceSelected);
    const TGamePosition shown = W().CurrentPosition;
    W().ProgBar->SetPosition(30);

    W().BackButton->Click();
    EXPECT_EQ(W().History.Current, 2);
    EXPECT_EQ(W().History.Count, 3);
    // Current is 2 here, hence index 1: the position after Black's move and before White's.
    EXPECT_EQ(W().CurrentPosition, W().History.Positions[1]);
    EXPECT_EQ(W().CurrentPosition.SideToMove, White);
    EXPECT_TRUE(Stopped());
    EXPECT_EQ(W().ProgBar->Position(), 0);
    EXPECT_EQ(W().LastMove, (TMove{5, 5, 4, 4})) << "the last move made stays marked";
    EXPECT_TRUE(W().PieceSelected);
    // The board is back before White's move, but LastMove is not rewound. The selection left on
    // matters too: without it (5, 5), a movable white man, would be painted green instead of red.
    EXPECT_EQ(SquaresIn(LastMoveColor), (SquareSet{{5, 5}, {4, 4}}));

    W().BackButton->Click();
    EXPECT_EQ(W().CurrentPosition, Start());
    W().ForwardButton->Click();
    W().ForwardButton->Click();
    EXPECT_EQ(W().CurrentPosition, shown) << "the whole record comes back";
    EXPECT_EQ(W().History.Current, 3);
    EXPECT_EQ(W().History.Count, 3);

    // Stepped back, the computer waits for Start even on its own side.
    W().BackButton->Click();
    ComputerPlays(true, false);
    // Handling messages gives a timer left running the chance to make White's move; Current
    // staying at 2 shows that none was made.
    HandleMessagesAWhile();
    EXPECT_EQ(W().History.Current, 2);
    W().StartButton->Click();
    ASSERT_TRUE(WaitUntil([&] { return W().CurrentPosition.SideToMove == Black; }));
    // The computer's move is written after position 2 and the old third position is dropped, so
    // Count is 2 + 1 again.
    EXPECT_EQ(W().History.Count, 3) << "the move replaced the position ahead";
}

TEST_F(HistoryTest, AMoveAfterBackDropsThePositionsAhead) {
    Move(2, 2, 3, 3);
    Move(5, 5, 4, 4);
    W().BackButton->Click();
    W().BackButton->Click();
    // Current is 1 here, so this move becomes the second position and Count falls from 3 to 2.
    Move(2, 2, 1, 3);
    EXPECT_EQ(W().History.Current, 2);
    EXPECT_EQ(W().History.Count, 2);
    EXPECT_EQ(W().History.Positions[1], W().CurrentPosition);
    const TGamePosition shown = W().CurrentPosition;
    // Were the old third position still recorded, Forward would bring it up here.
    W().ForwardButton->Click();
    EXPECT_EQ(W().CurrentPosition, shown);
}

TEST_F(HistoryTest, AMultiJumpIsSteppedHopByHop) {
    Put(DoubleJump());
    Move(2, 2, 4, 4);
    ClickSquare(6, 6);
    // Each hop is recorded as a position of its own: the starting one plus two hops.
    ASSERT_EQ(W().History.Count, 3);
    W().BackButton->Click();
    EXPECT_EQ(W().CurrentPosition.SideToMove, Black);
    // The square of the piece that must go on jumping is part of the position, so stepping back
    // restores it as well.
    EXPECT_EQ(W().CurrentPosition.JumpCol, 4);
    EXPECT_EQ(W().CurrentPosition.JumpRow, 4);
    // Only the jumping piece may go on.
    EXPECT_TRUE(IsLegalMove(W().CurrentPosition, TMove{4, 4, 6, 6}));
    EXPECT_FALSE(IsLegalMove(W().CurrentPosition, TMove{0, 0, 1, 1}));
    EXPECT_EQ(SquaresIn(HighlightColor), (SquareSet{{4, 4}}));
}

TEST_F(HistoryTest, AfterBackFromAFinishedGameTheUserPlaysOn) {
    Put(MakePosition({{2, 2, BlackMan}, {3, 3, WhiteMan}}, Black));
    Move(2, 2, 4, 4);
    ASSERT_EQ(W().GameResult, BlackWins);
    ClickSquare(4, 4);
    EXPECT_FALSE(W().PieceSelected) << "a finished position takes no move";
    W().BackButton->Click();
    Move(2, 2, 4, 4);
    EXPECT_EQ(W().History.Count, 2) << "played on, although GameResult still said the game was over";
    // The same winning capture is played twice, and each time it shows its box.
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"Black Wins!", "Black Wins!"}));
}

TEST_F(HistoryTest, BackDuringASearchStopsItAndItsMoveIsPlayedOnlyIfLegal) {
    // A deep search lasts long enough for the timer below to fire while it is running.
    W().DepthBar->SetPosition(12);
    Move(2, 2, 3, 3);
    bool stepped = false;
    MakeTimer(&W(), 5, [&] {
        // The timer also fires before the search begins and after Back has been clicked; only the
        // first tick inside the search may click.
        if (stepped || !W().SearchRunning) return;
        stepped = true;
        W().BackButton->Click();
    });
    ComputerPlays(true, false);
    // The wait ends with the timer enabled while the stop flag is still set, a state that is
    // neither Running nor Stopped.
    ASSERT_TRUE(WaitUntil([&] { return stepped && !W().SearchRunning && W().ComputerTimer->Enabled(); }, 20000));
    EXPECT_EQ(W().CurrentPosition, Start()) << "White's move is not legal with Black to move";
    EXPECT_EQ(W().History.Current, 1);
    // Back only moves Current, and the rejected search move adds nothing, so Black's move stays
    // recorded ahead.
    EXPECT_EQ(W().History.Count, 2);
    EXPECT_TRUE(W().SearchContext.StopRequested);
}

TEST_F(HistoryTest, TheDifficultyLabelFollowsTheSliderByKeyboardAndByMouse) {
    TTrackBar& bar = *W().DepthBar;
    struct Step {
        const char* how;
        std::function<void()> act;
        int position;
    };
    // The order matters, as each step starts where the one before left the slider: Left gives 11
    // only after End has set 12.
    const Step steps[] = {
        {"End", [&] { PressKey(bar, Key::End); }, 12},
        {"Left", [&] { PressKey(bar, Key::Left); }, 11},
        {"Home", [&] { PressKey(bar, Key::Home); }, 1},
        {"Right", [&] { PressKey(bar, Key::Right); }, 2},
        {"a middle click at the right end", [&] { ClickControl(bar, bar.Width() - 3, bar.Height() / 2, mbMiddle); }, 12},
        {"a middle click at the left end", [&] { ClickControl(bar, 2, bar.Height() / 2, mbMiddle); }, 1},
    };
    EXPECT_EQ(W().DepthLabel->Caption(), "Difficulty = 3");
    for (const Step& s : steps) {
        s.act();
        EXPECT_EQ(bar.Position(), s.position) << s.how;
        EXPECT_EQ(W().DepthLabel->Caption(), "Difficulty = " + std::to_string(s.position)) << s.how;
    }
    // A left click on the groove pages towards the point.
    ClickControl(bar, bar.Width() - 3, bar.Height() / 2);
    // The last step left the slider at 1, so any paging to the right shows, whatever the page
    // size.
    EXPECT_GT(bar.Position(), 1);
    EXPECT_EQ(W().DepthLabel->Caption(), "Difficulty = " + std::to_string(bar.Position()));
}

TEST_F(HistoryTest, LegalMovesTogglesAndRepaintsAtOnceFlashMovesChangesNothingOnScreen) {
    const SquareSet movable{{0, 2}, {2, 2}, {4, 2}, {6, 2}};
    const int paints = Paints();
    W().LegalMoves1->Click();
    EXPECT_FALSE(W().LegalMoves1->Checked());
    // No messages are handled between the click and this check, so the repaint must happen inside
    // the click.
    EXPECT_EQ(Paints(), paints + 1);
    EXPECT_TRUE(SquaresIn(HighlightColor).empty());
    W().LegalMoves1->Click();
    EXPECT_TRUE(W().LegalMoves1->Checked());
    EXPECT_EQ(Paints(), paints + 2);
    EXPECT_EQ(SquaresIn(HighlightColor), movable);

    TBitmap before, after;
    vcl::testing::GrabClient(W(), before);
    // Counted after the grab, so a paint caused by grabbing is not blamed on the menu item.
    const int grabbed = Paints();
    W().FlashMoves1->Click();
    EXPECT_TRUE(W().FlashMoves1->Checked());
    EXPECT_EQ(Paints(), grabbed) << "Flash Moves repaints nothing";
    vcl::testing::GrabClient(W(), after);
    int differing = 0;
    for (int y = 0; y < before.Height(); ++y)
        for (int x = 0; x < before.Width(); ++x) differing += before.Canvas()->Pixels(x, y) != after.Canvas()->Pixels(x, y);
    EXPECT_EQ(differing, 0);
    W().FlashMoves1->Click();
    EXPECT_FALSE(W().FlashMoves1->Checked());
}
