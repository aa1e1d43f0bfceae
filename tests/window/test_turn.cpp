// The computer's turn: when the timer lets the computer move, how the move is
// shown, played and announced, and what Stop, Start, New Game and the View
// switches do while the computer thinks.

#include <memory>

#include "Legalu.h"
#include "Opponentu.h"
#include "Random.h"
#include "WindowTest.h"
#include "WinMain.h"

using vcl::testing::WaitUntil;

namespace {

// Lets a test act in the middle of a computer's turn. Everything runs on one thread, so the test
// gets its chance when the search handles messages and a timer tick comes through.
class TurnTest : public WindowTest {
protected:
    // Runs the action once, from inside the computer's search: a tick of a timer
    // of the test's own that the search's message pump lets through.
    void DuringTheSearch(std::function<void()> action) {
        // Arms the helper again, so that a test can call it once for each of its cases. The
        // previous timer is deleted because it would otherwise tick on with the old action;
        // deleting a null pointer the first time does nothing.
        acted_ = false;
        delete during_;
        // The action is copied into the timer's handler, as it runs long after this call has
        // returned. What the action itself refers to must live until the turn is over.
        during_ = MakeTimer(&W(), 5, [this, action] {
            if (acted_ || !W().SearchRunning) return;
            // Set before the action runs, so a tick that arrives while the action is handling
            // messages cannot start it a second time.
            acted_ = true;
            action();
        });
    }
    // Handles messages until the turn that DuringTheSearch acted in has ended.
    void WaitForTheTurnToEnd() {
        // No single condition is enough: acted_ is already true in mid-search, and after the
        // search the move still has to be shown and played. The timer coming back on marks the end
        // of the turn, even if Stop switched it off. A failed ASSERT leaves just this helper, and
        // the calling test goes on.
        ASSERT_TRUE(WaitUntil([&] { return acted_ && !W().SearchRunning && W().ComputerTimer->Enabled(); }, 20000));
    }
    bool acted_ = false;
    TTimer* during_ = nullptr;  // owned by the window
};

// White to move after Black's first move.
TGamePosition WhiteToMove() { return After(Start(), {{2, 2, 3, 3}}); }

}  // namespace

TEST_F(TurnTest, TheComputerWaitsWhileItDoesNotPlayTheSideToMove) {
    Open();
    struct Case {
        const char* name;
        bool white, black;
        TGamePosition position;
    };
    const Case cases[] = {
        {"it plays White, Black is to move", true, false, Start()},
        {"it plays neither, Black is to move", false, false, Start()},
        {"it plays neither, White is to move", false, false, WhiteToMove()},
        {"it plays Black, White is to move", false, true, WhiteToMove()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ComputerPlays(c.white, c.black);
        Put(c.position);
        // The node count shows whether a search ran at all. The position alone would not reveal a
        // search whose move was dropped.
        const uint64_t nodes = SearchNodeCount();
        WaitForTicks(5);
        EXPECT_EQ(W().CurrentPosition, c.position);
        EXPECT_EQ(SearchNodeCount(), nodes) << "no search ran";
        EXPECT_TRUE(W().ComputerTimer->Enabled());
        EXPECT_TRUE(W().LegalMoves1->Checked());
    }
}

TEST_F(TurnTest, TheComputerAnswersTheUsersMoveAtItsNextTick) {
    Open();
    Move(2, 2, 3, 3);
    // Three positions: the start, the user's move and the answer. Positions[1] is thus the one the
    // answer was chosen in, and legality is checked against that, not against the current
    // position.
    ASSERT_TRUE(WaitUntil([&] { return W().History.Count == 3; }));
    const TMove answer = W().LastMove;
    EXPECT_TRUE(IsLegalMove(W().History.Positions[1], answer));
    EXPECT_EQ(W().History.Positions[2], W().CurrentPosition);
    EXPECT_EQ(W().CurrentPosition.SideToMove, Black);
    EXPECT_EQ(SquaresIn(LastMoveColor), (SquareSet{{answer.FromCol, answer.FromRow}, {answer.ToCol, answer.ToRow}}));
    EXPECT_EQ(W().SelectedCol, -1);
    EXPECT_EQ(W().SelectedRow, -1);
    EXPECT_TRUE(W().LegalMoves1->Checked());
    EXPECT_TRUE(W().ComputerTimer->Enabled());
    EXPECT_EQ(W().ProgBar->Position(), 0);
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(TurnTest, TheComputerPlaysBlackAloneOrBothSides) {
    Open();
    ComputerPlays(false, true);
    W().NewButton->Click();
    ASSERT_TRUE(WaitUntil([&] { return W().History.Count == 2; }));
    // White is now to move and belongs to the user, so further ticks must leave the count at 2.
    WaitForTicks(5);
    EXPECT_EQ(W().History.Count, 2) << "White is the user's";
    EXPECT_EQ(W().CurrentPosition.SideToMove, White);

    ComputerPlays(true, true);
    // From 2 to 6 takes four more turns, more than one side could play without the other.
    ASSERT_TRUE(WaitUntil([&] { return W().History.Count == 6; }));
}

TEST_F(TurnTest, AWinningMoveShowsIWinWhicheverColourTheComputerPlays) {
    Open();
    struct Case {
        const char* name;
        bool white, black;
        TGamePosition position;
        int32_t result;
    };
    // White's man on (3, 5) jumps (2, 4) and lands on (1, 3); Black's man on (2, 2) jumps (3, 3)
    // and lands on (4, 4). Either jump takes the opponent's last man and ends the game.
    const Case cases[] = {
        {"White takes Black's last man", true, false, MakePosition({{3, 5, WhiteMan}, {2, 4, BlackMan}}, White), WhiteWins},
        {"Black takes White's last man", false, true, MakePosition({{2, 2, BlackMan}, {3, 3, WhiteMan}}, Black), BlackWins},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ComputerPlays(c.white, c.black);
        // The flag starts as true so that the check below fails if the box never came up and
        // nothing was recorded.
        bool boxUp = false, timerOnMeanwhile = true;
        SquareSet redMeanwhile;
        // The function is asked while the box is open, the one moment when the state behind it can
        // be seen. Returning true lets the box be answered.
        Watcher().AnswerWhen([&] {
            boxUp = true;
            timerOnMeanwhile = W().ComputerTimer->Enabled();
            redMeanwhile = SquaresIn(LastMoveColor);
            return true;
        });
        // The boxes of earlier cases stay in the list, so the wait looks for growth. The count is
        // taken before Put, which is what sets the winning move going.
        const std::size_t before = Boxes().size();
        Put(c.position);
        ASSERT_TRUE(WaitUntil([&] { return Boxes().size() > before; }));
        // The function refers to variables of this round of the loop, so it is removed before they
        // go out of scope.
        Watcher().AnswerWhen({});
        EXPECT_EQ(Boxes().back().text, "I Win!");
        EXPECT_EQ(Boxes().back().caption, "Corvan Draughts!!");
        EXPECT_EQ(W().GameResult, c.result);
        EXPECT_TRUE(boxUp);
        EXPECT_FALSE(timerOnMeanwhile) << "the timer is off while the box is open";
        EXPECT_EQ(redMeanwhile.size(), 2u) << "the winning move is drawn before the box";
        // The box is recorded before the turn has finished, so the timer may need a few more
        // messages to come back on.
        EXPECT_TRUE(WaitUntil([&] { return W().ComputerTimer->Enabled(); }));
    }
}

TEST_F(TurnTest, InAFinishedGameTheComputerFindsNoMoveAndOnlyClearsTheLastMove) {
    Open();
    ComputerPlays(false, true);
    W().FlashMoves1->Click();
    // Black to move and blocked: White has won.
    Put(MakePosition({{0, 0, BlackMan}, {1, 1, WhiteMan}, {2, 2, WhiteMan}}, Black));
    // The man on (0, 0) cannot step to (1, 1), which is taken, nor jump it, since (2, 2) is taken
    // too. This made-up last move gives the turn something visible to clear.
    W().LastMove = {3, 3, 2, 2};
    WaitForTicks(3);
    EXPECT_EQ(W().LastMove, (TMove{-1, -1, -1, -1}));
    EXPECT_EQ(W().History.Count, 1);
    EXPECT_TRUE(SquaresIn(LastMoveColor).empty());
    EXPECT_TRUE(W().ComputerTimer->Enabled());
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(TurnTest, AMultiJumpOfTheComputerIsOneTurnPerHop) {
    Open();
    struct Seen {
        int32_t count, side, jumpCol, jumpRow;
        TMove last;
    };
    std::vector<Seen> turns;
    // Records a turn when the history has grown since the last record; ticks that change nothing
    // add no entry. The first tick is recorded whatever its count.
    afterTick = [&] {
        if (turns.empty() || turns.back().count != W().History.Count)
            turns.push_back({W().History.Count, W().CurrentPosition.SideToMove, W().CurrentPosition.JumpCol,
                             W().CurrentPosition.JumpRow, W().LastMove});
    };
    // White must take (4,4) and then (2,2).
    Put(MakePosition({{5, 5, WhiteMan}, {4, 4, BlackMan}, {2, 2, BlackMan}, {7, 1, BlackMan}}, White));
    // The hops are (5, 5) to (3, 3) and (3, 3) to (1, 1). The man on (7, 1) is not taken, so Black
    // still has a piece and the game goes on. After the first hop the side stays White, and
    // JumpCol and JumpRow name the square the jump must continue from.
    ASSERT_TRUE(WaitUntil([&] { return W().History.Count == 3; }));
    ASSERT_EQ(turns.size(), 2u) << "one turn for each hop";
    EXPECT_EQ(turns[0].count, 2);
    EXPECT_EQ(turns[0].side, White) << "the jump goes on";
    EXPECT_EQ(turns[0].jumpCol, 3);
    EXPECT_EQ(turns[0].jumpRow, 3);
    EXPECT_EQ(turns[0].last, (TMove{5, 5, 3, 3}));
    EXPECT_EQ(turns[1].side, Black);
    EXPECT_EQ(turns[1].last, (TMove{3, 3, 1, 1}));
}

TEST_F(TurnTest, StopDuringTheSearchStillPlaysTheMoveItReturns) {
    Open();
    // A deep search lasts long enough for the test's 5 ms timer to tick while it is running.
    W().DepthBar->SetPosition(12);
    ComputerPlays(false, true);
    bool barReset = false;
    DuringTheSearch([&] {
        W().StopButton->Click();
        // Has to be read inside the search: the end of the turn switches the timer on again, which
        // would hide that Stop had switched it off.
        barReset = W().ProgBar->Position() == 0 && !W().ComputerTimer->Enabled();
    });
    W().NewButton->Click();
    WaitForTheTurnToEnd();
    EXPECT_TRUE(barReset);
    EXPECT_EQ(W().History.Count, 2) << "the stopped search's move is played";
    EXPECT_TRUE(IsLegalMove(Start(), W().LastMove));
    EXPECT_TRUE(W().SearchContext.StopRequested);
    EXPECT_EQ(W().ProgBar->Position(), 0);
    // The flag keeps the computer idle, now also for White.
    ComputerPlays(true, true);
    // The timer is running again, so these ticks do reach the handler. It is the stop flag, still
    // set, that holds the computer back.
    WaitForTicks(5);
    EXPECT_EQ(W().History.Count, 2);
}

TEST_F(TurnTest, ATickWhileTheSearchRunsDoesNothing) {
    Open();
    W().DepthBar->SetPosition(12);
    ComputerPlays(false, true);
    bool untouched = false;
    DuringTheSearch([&] {
        // Start switches the timer on, so a tick can come now; it must not nest a turn.
        W().StartButton->Click();
        const uint64_t nodes = SearchNodeCount();
        // Calls the handler directly instead of waiting for a real tick. A nested turn would show
        // up as more nodes searched, as a timer switched off, or as Legal Moves checked again at
        // its end.
        W().ComputerTimerTimer(W().ComputerTimer);
        untouched = SearchNodeCount() == nodes && W().ComputerTimer->Enabled() && !W().LegalMoves1->Checked();
        // Ends the deep search, which would otherwise run to its full depth.
        W().StopButton->Click();
    });
    W().NewButton->Click();
    WaitForTheTurnToEnd();
    EXPECT_TRUE(untouched);
    EXPECT_EQ(W().History.Count, 2) << "one move, from the one search";
    EXPECT_TRUE(W().LegalMoves1->Checked());
}

TEST_F(TurnTest, StartAfterAStopInTheSameSearchWaitsForTheTurnToEnd) {
    Open();
    W().DepthBar->SetPosition(12);
    ComputerPlays(true, true);
    bool started = false;
    DuringTheSearch([&] {
        W().StopButton->Click();
        // Applies to the searches after Start, so that the following turns are quick.
        W().DepthBar->SetPosition(1);
        // A click queued now: the stopped search handles no more messages.
        MakeTimer(&W(), 1, [&] {
            // The timer keeps ticking, so the flag limits it to one click. Its first tick should
            // come after the search has returned; handled earlier, Start would clear the stop flag
            // under a search that is still winding up.
            if (started) return;
            started = true;
            EXPECT_FALSE(W().SearchRunning) << "Start was handled inside the stopped search";
            W().StartButton->Click();
        });
    });
    W().NewButton->Click();
    // The stopped search's move makes the count 2, so reaching 4 takes two more turns, and those
    // need Start. The test is for at least 4 because the computer plays both sides and may already
    // be further on.
    ASSERT_TRUE(WaitUntil([&] { return W().History.Count >= 4; }, 20000)) << "the computer did not go on after Start";
    EXPECT_TRUE(started);
    EXPECT_FALSE(W().SearchContext.StopRequested);
}

TEST_F(TurnTest, AMoveThatNewGameMadeIllegalIsDropped) {
    Open();
    W().DepthBar->SetPosition(12);
    DuringTheSearch([&] {
        // New Game puts the start position on the board while the search is still working on the
        // old one. The move it returns is therefore judged by the position on the board now, where
        // Black is to move.
        W().NewButton->Click();
        W().StopButton->Click();  // the search ends at once instead of running on
    });
    Move(2, 2, 3, 3);  // the computer, White, thinks about its answer
    WaitForTheTurnToEnd();
    EXPECT_EQ(W().CurrentPosition, Start()) << "White's move is not legal when Black is to move";
    EXPECT_EQ(W().History.Count, 1);
    EXPECT_EQ(W().LastMove, (TMove{-1, -1, -1, -1}));
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(TurnTest, LegalMovesIsOffForTheTurnAndComesBackAsItWas) {
    Open();
    W().DepthBar->SetPosition(12);
    for (const bool initially : {true, false}) {
        SCOPED_TRACE(initially ? "checked before" : "unchecked before");
        // With neither side played by the computer, New Game and Start cannot set off a turn while
        // the case is being prepared. Start also clears the stop flag left by the previous round.
        ComputerPlays(false, false);
        W().NewButton->Click();
        W().StartButton->Click();
        W().LegalMoves1->SetChecked(initially);
        bool offMeanwhile = false, repainted = false;
        DuringTheSearch([&] {
            offMeanwhile = !W().LegalMoves1->Checked();
            const int paints = Paints();
            W().LegalMoves1->Click();  // lasts only until the turn ends
            // The click does take effect in mid-search, with exactly one repaint. The turn
            // nevertheless ends by restoring the state it found at its beginning, not the clicked
            // one.
            repainted = Paints() == paints + 1 && W().LegalMoves1->Checked();
            W().StopButton->Click();
        });
        // This is what starts the turn, so the helper has to be armed and the check mark set
        // before it.
        ComputerPlays(false, true);
        WaitForTheTurnToEnd();
        EXPECT_TRUE(offMeanwhile);
        EXPECT_TRUE(repainted);
        EXPECT_EQ(W().LegalMoves1->Checked(), initially);
    }
}

TEST_F(TurnTest, FlashMovesReadAfterTheSearchDecidesHowTheMoveIsShown) {
    Open();
    W().DepthBar->SetPosition(12);
    // Describes the switch before the turn, whether it is flipped during the search, and the exact
    // number of paints expected afterwards.
    struct Case {
        const char* name;
        bool before, flipDuringSearch;
        int paints;  // while the move is shown and played, and at the turn's end
    };
    const Case cases[] = {
        {"shown once", false, false, 4},
        {"flashed three times", true, false, 8},
        {"switched on during the search", false, true, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ComputerPlays(false, false);
        W().NewButton->Click();
        W().StartButton->Click();
        W().FlashMoves1->SetChecked(c.before);
        int paintsAfterSearch = 0;
        DuringTheSearch([&] {
            // Flipping from off to on must give the same 8 paints as having it on from the start.
            // A switch read before the search would give 4.
            if (c.flipDuringSearch) W().FlashMoves1->Click();
            W().StopButton->Click();
            // Taken after the clicks, so any paints they cause are not counted as part of showing
            // the move.
            paintsAfterSearch = Paints();
        });
        ComputerPlays(false, true);
        WaitForTheTurnToEnd();
        EXPECT_EQ(W().History.Count, 2);
        EXPECT_EQ(Paints() - paintsAfterSearch, c.paints);
    }
}

TEST_F(TurnTest, TheComputerFinishesAJumpThatTheUserBegan) {
    Open();
    ComputerPlays(false, false);
    Put(DoubleJump());
    // The first hop ends on (4, 4) with another one due, so the piece stays selected and the turn
    // remains Black's.
    Move(2, 2, 4, 4);
    ASSERT_TRUE(W().PieceSelected);
    W().Player2Box->Click();  // now the computer plays Black
    ASSERT_TRUE(WaitUntil([&] { return W().History.Count == 3; }));
    EXPECT_EQ(W().LastMove, (TMove{4, 4, 6, 6}));
    EXPECT_EQ(W().CurrentPosition.SideToMove, White);
    // The flag stays set although no square is selected, so PieceSelected alone does not prove
    // that SelectedCol and SelectedRow lie on the board.
    EXPECT_TRUE(W().PieceSelected) << "the third selection state";
    EXPECT_EQ(W().SelectedCol, -1);
    EXPECT_EQ(W().SelectedRow, -1);
}

namespace {
// Each reading is 7919 above the last: 3 * 7919 = 23757, then 4 * 7919 = 31676. The test sets the
// counter back to 3, so a repeated run in the same process gets the same values.
int64_t g_clock = 3;
int64_t AdvancingClock() { return g_clock++ * 7919; }
}  // namespace

TEST_F(TurnTest, ALongGameOfTheComputerAgainstItselfKeepsTheHistorySound) {
    Open();
    g_clock = 3;
    BindClock(AdvancingClock);  // the same game every run
    W().DepthBar->SetPosition(1);
    int turns = 0, fullAt = 0;
    bool sound = true;
    int32_t lastCount = 1;
    afterTick = [&] {
        const TPositionHistory& h = W().History;
        // The rule the history keeps after each turn: Current lies between 1 and Count, Count
        // never exceeds MaxHistory, and the entry at Current - 1 is the position on the board.
        const bool ok = 1 <= h.Current && h.Current <= h.Count && h.Count <= MaxHistory &&
                        h.Positions[h.Current - 1] == W().CurrentPosition;
        // Reports the first break alone; sound stays false from then on, so later ticks add no
        // further failures.
        if (!ok && sound) ADD_FAILURE() << "history broken after turn " << turns;
        sound = sound && ok;
        // A growing count marks a turn. Once the history is full the count stands still at
        // MaxHistory, so from then on every tick is counted.
        if (h.Count != lastCount || h.Count == MaxHistory) ++turns;
        if (h.Count == MaxHistory && fullAt == 0) fullAt = turns;
        lastCount = h.Count;
    };
    ComputerPlays(true, true);
    ASSERT_TRUE(WaitUntil([&] { return !Boxes().empty(); }, 120000)) << "the game did not end";
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"I Win!"}));
    EXPECT_NE(GetGameResult(W().CurrentPosition), 0);
    EXPECT_TRUE(sound);
    EXPECT_GT(fullAt, 0) << "the history never filled";
    // Going 64 turns beyond the size makes sure the full history has had to take in many more
    // positions, not just one.
    EXPECT_GT(turns, MaxHistory + 64) << "the game should run well past the history's size";
}

namespace {
// Kept outside the test because the form is gone by the time WinMain returns and the results are
// checked.
struct CloseSeen {
    bool closed = false;
    bool stopSet = false;
    bool barAtZero = false;
    int32_t countAfterTurn = 0;
};
CloseSeen g_close;
}  // namespace

TEST(CloseDeathTest, ClosingTheWindowDuringASearchEndsTheProgramOnceTheTurnIsOver) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            new vcl::testing::ModalWatcher;
            std::filesystem::current_path(ProjectDir());
            Application->Initialize();
            MakeTimer(nullptr, 5, [] {
                if (!MainForm || !MainForm->Showing() || g_close.closed) return;
                // The ticks go through three stages: prepare the computer's turn, wait until its
                // search is running, then close the window. Player2Box being unchecked marks the
                // first stage.
                if (!MainForm->Player2Box->Checked()) {
                    // The computer takes Black, the user's side at start, and thinks hard.
                    MainForm->DepthBar->SetPosition(12);
                    const TNotifyEvent tick = MainForm->ComputerTimer->OnTimer;
                    // Wraps the computer's own handler to read the history once a turn has
                    // returned. It is installed before the computer is given Black, so the long
                    // turn already passes through it.
                    MainForm->ComputerTimer->OnTimer = [tick](TObject* sender) {
                        tick(sender);
                        // The window was closed during the turn, so the form is checked for before
                        // it is used.
                        if (MainForm) g_close.countAfterTurn = MainForm->History.Count;
                    };
                    MainForm->Player2Box->SetChecked(true);
                    return;
                }
                if (!MainForm->SearchRunning) return;
                // Set before Close, so that no later tick closes the window a second time.
                g_close.closed = true;
                MainForm->Close();  // as the window's close box does
                // Read right after Close returns, while the search is still running below this
                // tick. The final count of 2 then shows that the interrupted turn was played to
                // its end before the program finished.
                g_close.stopSet = MainForm->SearchContext.StopRequested;
                g_close.barAtZero = MainForm->ProgBar->Position() == 0;
            });
            const int rc = WinMain(0, nullptr);
            std::_Exit(rc == 0 && g_close.closed && g_close.stopSet && g_close.barAtZero && g_close.countAfterTurn == 2
                           ? 0
                           : 1);
        },
        ::testing::ExitedWithCode(0), "");
}
