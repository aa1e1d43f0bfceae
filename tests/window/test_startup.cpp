// Start-up and the main window: the layout from the form resource, the fields
// before and after the window is shown, the piece pictures, New Game, resizing
// and quitting.

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "Boardu.h"
#include "WindowTest.h"
#include "WinMain.h"

using vcl::testing::WaitUntil;

namespace {

// One row of a layout table. Bounds are relative to the parent's client area, not to the form. The
// label rows use Left and Top alone, so their zero Right and Bottom mean nothing.
struct Place {
    const char* name;
    const TControl* control;
    const TControl* parent;
    TRect bounds;
};

struct Caption {
    const TControl* control;
    const char* text;
};

}  // namespace

TEST_F(WindowTest, TheResourceLaysOutTheWindowAsDesigned) {
    Open();
    TMainForm& w = W();
    EXPECT_EQ(w.Caption(), "Corvan Draughts");
    // ControlPanel starts at x = 416 and is 198 wide, which makes 614. The columns left of it are
    // exactly as wide as the 416-pixel board bitmap.
    EXPECT_EQ(w.ClientWidth(), 614);
    EXPECT_EQ(w.ClientHeight(), 475);
    EXPECT_EQ(w.Menu(), w.MainMenu1);
    EXPECT_EQ(w.Font().Name, "MS Sans Serif");
    EXPECT_EQ(w.Font().Height, -11);

    // To find a control on the form, add up the offsets of its parents: StopButton at (16, 152) in
    // ComputerPanel (16, 112) in ControlPanel (416, 57) stands at x = 416 + 16 + 16 = 448 and y =
    // 57 + 112 + 152 = 321.
    const Place places[] = {
        {"ProgPanel", w.ProgPanel, &w, Rect(0, 0, 614, 57)},
        {"ProgBar", w.ProgBar, w.ProgPanel, Rect(1, 1, 613, 56)},  // inside the panel's bevel
        {"ControlPanel", w.ControlPanel, &w, Rect(416, 57, 614, 475)},
        {"StatusPanel", w.StatusPanel, w.ControlPanel, Rect(16, 8, 185, 105)},
        {"ComputerPanel", w.ComputerPanel, w.ControlPanel, Rect(16, 112, 185, 313)},
        {"Player1Box", w.Player1Box, w.ComputerPanel, Rect(8, 32, 73, 57)},
        {"Player2Box", w.Player2Box, w.ComputerPanel, Rect(8, 56, 73, 81)},
        {"DepthBar", w.DepthBar, w.ComputerPanel, Rect(16, 96, 153, 121)},
        {"StopButton", w.StopButton, w.ComputerPanel, Rect(16, 152, 81, 185)},
        {"StartButton", w.StartButton, w.ComputerPanel, Rect(88, 152, 153, 185)},
        {"PlaybackPanel", w.PlaybackPanel, w.ControlPanel, Rect(16, 320, 185, 409)},
        {"BackButton", w.BackButton, w.PlaybackPanel, Rect(16, 8, 81, 41)},
        {"ForwardButton", w.ForwardButton, w.PlaybackPanel, Rect(88, 8, 153, 41)},
        {"NewButton", w.NewButton, w.PlaybackPanel, Rect(16, 48, 153, 81)},
    };
    for (const Place& p : places) {
        // A null control has to end the test here, because the next lines dereference the pointer.
        // The other mismatches are collected over the whole table.
        ASSERT_NE(p.control, nullptr) << p.name;
        EXPECT_EQ(p.control->Parent(), p.parent) << p.name;
        EXPECT_EQ(p.control->BoundsRect(), p.bounds) << p.name;
    }

    // Labels: their size follows the text, which must fit where they stand.
    const Place labels[] = {
        {"WhosGoLabel", w.WhosGoLabel, w.StatusPanel, Rect(40, 32, 0, 0)},
        {"ComputerPlaysLabel", w.ComputerPlaysLabel, w.ComputerPanel, Rect(8, 8, 0, 0)},
        {"DepthMinLabel", w.DepthMinLabel, w.ComputerPanel, Rect(24, 128, 0, 0)},
        {"DepthLabel", w.DepthLabel, w.ComputerPanel, Rect(56, 128, 0, 0)},
        {"DepthMaxLabel", w.DepthMaxLabel, w.ComputerPanel, Rect(144, 128, 0, 0)},
    };
    for (const Place& l : labels) {
        EXPECT_EQ(l.control->Parent(), l.parent) << l.name;
        EXPECT_EQ(l.control->Left(), l.bounds.Left) << l.name;
        EXPECT_EQ(l.control->Top(), l.bounds.Top) << l.name;
        // Two pixels are kept free at the right edge: in a panel with a client width of 169, a
        // label may reach 167 at most.
        EXPECT_LE(l.control->BoundsRect().Right, l.parent->ClientWidth() - 2) << l.name << " runs off its panel";
    }
    EXPECT_EQ(w.WhosGoLabel->Font().Name, "Comic Sans MS");
    EXPECT_EQ(w.WhosGoLabel->Font().Height, -19);
    EXPECT_LE(w.WhosGoLabel->BoundsRect().Bottom, w.StatusPanel->Height() - 2);
    // Position 12 gives the longest caption. DepthLabel starts at 56 and DepthMaxLabel at 144, so
    // the text has to stay narrower than 88 pixels. The checks of the label and the bar further
    // down expect 3, which is why the position is put back afterwards.
    w.DepthBar->SetPosition(12);
    EXPECT_LT(w.DepthLabel->BoundsRect().Right, w.DepthMaxLabel->Left()) << "'Difficulty = 12' runs into '12'";
    w.DepthBar->SetPosition(3);

    const Caption captions[] = {
        {w.ComputerPlaysLabel, "Computer Plays..."}, {w.DepthMinLabel, "1"},        {w.DepthLabel, "Difficulty = 3"},
        {w.DepthMaxLabel, "12"},                     {w.Player1Box, "White"},       {w.Player2Box, "Black"},
        {w.StopButton, "Stop"},                      {w.StartButton, "Start"},      {w.BackButton, "< Back"},
        {w.ForwardButton, "Forward >"},              {w.NewButton, "New Game"},     {w.ProgPanel, ""},
        {w.ControlPanel, ""},                        {w.StatusPanel, ""},           {w.ComputerPanel, ""},
        {w.PlaybackPanel, ""},
    };
    // DepthLabel has been to 12 and back by now, so its row also shows that the caption follows
    // the bar.
    for (const Caption& c : captions) EXPECT_EQ(c.control->Caption(), c.text) << c.control->Name();

    EXPECT_TRUE(w.Player1Box->Checked());
    EXPECT_FALSE(w.Player2Box->Checked());
    EXPECT_EQ(w.DepthBar->Min(), 1);
    EXPECT_EQ(w.DepthBar->Max(), 12);
    EXPECT_EQ(w.DepthBar->Position(), 3);
    EXPECT_EQ(w.DepthBar->Frequency(), 1);
    EXPECT_EQ(w.DepthBar->TickMarks(), tmBottomRight);
    EXPECT_EQ(w.DepthBar->Orientation(), trHorizontal);
    EXPECT_EQ(w.ProgBar->Min(), 0);
    EXPECT_EQ(w.ProgBar->Max(), 100);
    EXPECT_EQ(w.ProgBar->Position(), 0);
    EXPECT_EQ(w.ComputerTimer->Interval(), 10);
    EXPECT_TRUE(w.ComputerTimer->Enabled());
    // Testing the event as a bool shows that some handler is assigned, not which one. What the
    // handlers do is left to the tests that click.
    for (const TButton* b : {w.StopButton, w.StartButton, w.BackButton, w.ForwardButton, w.NewButton})
        EXPECT_TRUE(b->OnClick) << b->Name() << " is wired to nothing";
    EXPECT_TRUE(w.DepthBar->OnChange);
    EXPECT_TRUE(w.OnShow && w.OnPaint && w.OnResize && w.OnMouseUp && w.OnClose);
}

TEST_F(WindowTest, TheMenuTreeHasItsAccessLettersAndCheckMarks) {
    Open();
    TMainForm& w = W();
    // Expected state of one menu item. The command flag says whether a click handler is assigned:
    // File, View and Help just open their menus and have none, while Games and Music sit on the
    // bar and act directly.
    struct Item {
        TMenuItem* item;
        TMenuItem* parent;  // nullptr: on the menu bar
        const char* caption;
        bool checked;
        bool command;
    };
    const Item items[] = {
        {w.File1, nullptr, "&File", false, false},
        {w.New1, w.File1, "&New", false, true},
        {w.N1, w.File1, "-", false, false},
        {w.Exit1, w.File1, "E&xit", false, true},
        {w.View1, nullptr, "&View", false, false},
        {w.LegalMoves1, w.View1, "&Legal Moves", true, true},
        {w.FlashMoves1, w.View1, "&Flash Moves", false, true},
        {w.MoreGames1, nullptr, "&Games", false, true},
        {w.Tunes1, nullptr, "&Music", false, true},
        {w.Help1, nullptr, "&Help", false, false},
        {w.Instructions1, w.Help1, "&Instructions", false, true},
        {w.About1, w.Help1, "&About", false, true},
    };
    for (const Item& i : items) {
        ASSERT_NE(i.item, nullptr);
        EXPECT_EQ(i.item->Caption(), i.caption);
        // An item on the bar has the menu's root item as its parent rather than null, so a nullptr
        // in the table is replaced by MainMenu1->Items() before comparing.
        EXPECT_EQ(i.item->Parent(), i.parent ? i.parent : w.MainMenu1->Items()) << i.caption;
        EXPECT_EQ(i.item->Checked(), i.checked) << i.caption;
        EXPECT_EQ(bool(i.item->OnClick), i.command) << i.caption;
    }
    // A caption of a single dash is what makes a menu item a separator.
    EXPECT_TRUE(w.N1->IsLine());
    // The menu bar and each menu keep the resource's order.
    const TMenuItem* bar = w.MainMenu1->Items();
    // The count is asserted before the indexing, so that a shorter bar ends the test instead of
    // being read past its end.
    ASSERT_EQ(bar->Count(), 5);
    EXPECT_EQ(bar->Items(0), w.File1);
    EXPECT_EQ(bar->Items(1), w.View1);
    EXPECT_EQ(bar->Items(2), w.MoreGames1);
    EXPECT_EQ(bar->Items(3), w.Tunes1);
    EXPECT_EQ(bar->Items(4), w.Help1);
    ASSERT_EQ(w.File1->Count(), 3);
    EXPECT_EQ(w.File1->Items(2), w.Exit1);
}

TEST_F(WindowTest, TheFocusMovesThroughTheControlsInTabOrder) {
    Open();
    TMainForm& w = W();
    // The first five controls are in ComputerPanel and the last three in PlaybackPanel, so the
    // step from StartButton to BackButton also has to cross from one panel to the other.
    const std::vector<TControl*> order = {w.Player1Box,  w.Player2Box, w.DepthBar,      w.StopButton,
                                          w.StartButton, w.BackButton, w.ForwardButton, w.NewButton};
    // Eight controls give seven Tab presses. Each key goes to the control that the previous round
    // expected to be focused; the wrap from the last control back to the first is not covered.
    for (std::size_t i = 0; i + 1 < order.size(); ++i) {
        vcl::testing::PressKey(*order[i], vcl::testing::Key::Tab);
        EXPECT_TRUE(order[i + 1]->Focused()) << "Tab from " << order[i]->Name();
    }
}

TEST_F(WindowTest, FieldsAreZeroUntilTheWindowIsShownAndThenHoldANewGame) {
    // Create makes the form without showing it, so the fields can be read before any game is set
    // up. ShowWindow below does the second half.
    Create();
    TMainForm& w = W();
    EXPECT_EQ(w.BoardBitmap, nullptr);
    for (const auto& b : w.PieceBitmaps) EXPECT_EQ(b, nullptr);
    EXPECT_EQ(w.GameResult, 0);
    EXPECT_FALSE(w.PieceSelected);
    // Zero is a real column and row, unlike the -1 that stands for no selection once a game is set
    // up. Until then PieceSelected is what tells that nothing is selected.
    EXPECT_EQ(w.SelectedCol, 0);
    EXPECT_EQ(w.SelectedRow, 0);
    EXPECT_EQ(w.LastMove, (TMove{0, 0, 0, 0}));
    EXPECT_EQ(w.CurrentPosition, TGamePosition{});
    EXPECT_EQ(w.History.Current, 0);
    EXPECT_EQ(w.History.Count, 0);
    EXPECT_FALSE(w.SearchContext.StopRequested);
    EXPECT_FALSE(w.SearchRunning);
    EXPECT_TRUE(w.ComputerTimer->Enabled());
    EXPECT_EQ(MainForm, &w);
    // Both calls ask for a repaint at a time when BoardBitmap is still null, so neither may get as
    // far as drawing.
    w.Refresh();
    w.FormResize(&w);
    EXPECT_EQ(Paints(), 0) << "nothing is painted before the window is shown";
    EXPECT_EQ(w.WhosGoLabel->Caption(), "White to play...");

    ShowWindow();
    EXPECT_TRUE(Boxes().empty());
    ASSERT_NE(w.BoardBitmap, nullptr);
    EXPECT_EQ(w.BoardBitmap->Width(), 416);
    EXPECT_EQ(w.BoardBitmap->Height(), 416);
    for (int n = 0; n < 5; ++n) {
        ASSERT_NE(w.PieceBitmaps[n], nullptr);
        EXPECT_FALSE(w.PieceBitmaps[n]->Empty());
        // A square is 416 / 8 = 52 pixels wide, so a picture of up to 48 leaves at least 2 pixels
        // on either side when it is centred.
        EXPECT_LE(w.PieceBitmaps[n]->Width(), 48);
        EXPECT_LE(w.PieceBitmaps[n]->Height(), 48);
        EXPECT_TRUE(w.PieceBitmaps[n]->Transparent());
        // Pixels of this colour are left out when the picture is drawn, so the square shows around
        // the piece.
        EXPECT_EQ(w.PieceBitmaps[n]->TransparentColor(), LightSquareColor);
    }
    EXPECT_EQ(w.CurrentPosition, Start());
    // Current counts from one: the position on the board is Positions[Current - 1], here
    // Positions[0].
    EXPECT_EQ(w.History.Current, 1);
    EXPECT_EQ(w.History.Count, 1);
    EXPECT_EQ(w.History.Positions[0], Start());
    EXPECT_EQ(w.GameResult, 0);
    EXPECT_FALSE(w.PieceSelected);
    EXPECT_EQ(w.SelectedCol, -1);
    EXPECT_EQ(w.SelectedRow, -1);
    EXPECT_EQ(w.LastMove, (TMove{-1, -1, -1, -1}));
    EXPECT_EQ(w.WhosGoLabel->Caption(), "Black...");
}

TEST_F(WindowTest, TheWindowOpensCentredOnTheDesktop) {
    Open();
    const TRect frame = vcl::testing::WindowFrame(W());
    const TRect desk = vcl::testing::DesktopArea();
    // The centres may differ by a pixel because an odd remainder cannot be split evenly: with 559
    // spare rows the frame starts at 279 instead of 279.5.
    EXPECT_NEAR(frame.Left + frame.Width() / 2.0, desk.Left + desk.Width() / 2.0, 1.0);
    EXPECT_NEAR(frame.Top + frame.Height() / 2.0, desk.Top + desk.Height() / 2.0, 1.0);
}

TEST_F(WindowTest, NewGameStartsAfreshAndLeavesTheSwitchesAlone) {
    Open();
    TMainForm& w = W();
    // The casts give both list elements one type, which the loop needs to deduce it. Both passes
    // share one window, so the second starts from what the first left behind.
    for (TObject* sender : {static_cast<TObject*>(w.NewButton), static_cast<TObject*>(w.New1)}) {
        // A game under way, stopped, with every switch away from its start.
        ComputerPlays(false, false);
        Put(Start());
        Move(2, 2, 3, 3);
        // Black has just moved, so it is White's turn and White's man on (5, 5) can be selected.
        // New Game then has a selection to clear.
        ClickSquare(5, 5);
        ASSERT_TRUE(w.PieceSelected);
        w.StopButton->Click();
        w.ProgBar->SetPosition(40);
        w.DepthBar->SetPosition(7);
        w.LegalMoves1->Click();
        w.FlashMoves1->Click();
        // This gives the computer Black, the side that moves first in the new game. The board
        // still stays at the start position, because Stop has switched the timer off and set the
        // stop flag.
        ComputerPlays(false, true);

        if (sender == w.NewButton)
            w.NewButton->Click();
        else
            w.New1->Click();
        EXPECT_EQ(w.CurrentPosition, Start());
        EXPECT_EQ(w.History.Current, 1);
        EXPECT_EQ(w.History.Count, 1);
        EXPECT_FALSE(w.PieceSelected);
        EXPECT_EQ(w.SelectedCol, -1);
        EXPECT_EQ(w.LastMove, (TMove{-1, -1, -1, -1}));
        // There is no wait between the click and this check, so the repaint has to happen within
        // the click itself. Leftover squares in the last-move colour would show a stale board.
        EXPECT_TRUE(SquaresIn(LastMoveColor).empty()) << "repainted at once";
        // Left alone:
        EXPECT_TRUE(w.SearchContext.StopRequested);
        EXPECT_FALSE(w.ComputerTimer->Enabled());
        EXPECT_EQ(w.ProgBar->Position(), 40);
        EXPECT_EQ(w.DepthBar->Position(), 7);
        EXPECT_FALSE(w.LegalMoves1->Checked());
        EXPECT_TRUE(w.FlashMoves1->Checked());
        EXPECT_TRUE(w.Player2Box->Checked());
        // Back and Forward have nothing to step to.
        w.BackButton->Click();
        w.ForwardButton->Click();
        EXPECT_EQ(w.CurrentPosition, Start());
        // The two menu switches toggle on a click, so they are clicked back here. Otherwise the
        // second pass would turn them the wrong way and its checks would fail.
        w.LegalMoves1->Click();
        w.FlashMoves1->Click();
    }
}

TEST_F(WindowTest, NewGameWithTheComputerOnBlackLetsItMoveFirst) {
    Open();
    ComputerPlays(false, true);
    W().NewButton->Click();
    // The count goes from 1, the start position, to 2 with the computer's move. WaitUntil handles
    // messages meanwhile, which is what lets the timer tick.
    ASSERT_TRUE(WaitUntil([&] { return W().History.Count == 2; })) << "the computer made no move";
    EXPECT_EQ(W().CurrentPosition.SideToMove, White);
}

// Pictures that cannot be read: each case is a folder the program starts in.
struct PictureCase {
    const char* name;
    bool imagesFolder;
    std::vector<int> copied;  // pictures copied from the project's Images
    int notABitmap;           // a picture that is a text file instead, or -1
    const char* box;
    int loaded;               // pictures read before the failing one
    // GoogleTest finds this function by the argument's type and prints the case's name instead of
    // its raw bytes.
    friend void PrintTo(const PictureCase& c, std::ostream* os) { *os << c.name; }
};

class PictureFailureTest : public WindowTest, public ::testing::WithParamInterface<PictureCase> {
protected:
    void TearDown() override {
        // The base fixture is torn down first, so the folder goes only after the window test that
        // ran in it.
        WindowTest::TearDown();
        std::filesystem::remove_all(dir_);
    }
    std::filesystem::path MakeFolder() {
        namespace fs = std::filesystem;
        const PictureCase& c = GetParam();
        dir_ = fs::temp_directory_path() / ("draughts-test-" + std::string(c.name));
        // Clears what an interrupted run may have left. Without this, copy_file would throw on a
        // picture that already exists.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        if (!c.imagesFolder) return dir_;
        fs::create_directories(dir_ / "Images");
        for (int n : c.copied)
            fs::copy_file(ProjectDir() / "Images" / (std::to_string(n) + ".bmp"),
                          dir_ / "Images" / (std::to_string(n) + ".bmp"));
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the program looks for it. The number must not be in copied as well, or the copy would be
        // overwritten.
        if (c.notABitmap >= 0) std::ofstream(dir_ / "Images" / (std::to_string(c.notABitmap) + ".bmp")) << "not a picture\n";
        return dir_;
    }

private:
    std::filesystem::path dir_;
};

TEST_P(PictureFailureTest, IsReportedOnceAndTheWindowOpensWithNoGame) {
    const PictureCase& c = GetParam();
    Open(MakeFolder());
    TMainForm& w = W();
    // Comparing the whole list proves that there is one box and no second one for the pictures
    // after the failing one.
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{c.box}));
    ASSERT_FALSE(Boxes().empty());
    EXPECT_EQ(Boxes()[0].caption, "Corvan Draughts!!");
    EXPECT_EQ(Boxes()[0].icon, vcl::testing::BoxIcon::Critical);
    EXPECT_TRUE(w.Showing());
    // With loaded = 3, pictures 0 to 2 are filled, 3 exists but is empty, and 4 is null. In the
    // case where 1 is a text file, 2 to 4 are null although their files are fine, because loading
    // has already stopped.
    for (int n = 0; n < 5; ++n) {
        if (n < c.loaded) {
            EXPECT_FALSE(w.PieceBitmaps[n]->Empty()) << n;
        } else if (n == c.loaded) {
            ASSERT_NE(w.PieceBitmaps[n], nullptr) << n;
            EXPECT_TRUE(w.PieceBitmaps[n]->Empty()) << "the failing picture stays empty";
        } else {
            EXPECT_EQ(w.PieceBitmaps[n], nullptr) << "pictures after the failing one are not made";
        }
    }
    // No game is set up: the board is empty, no side is to move, and nothing happens.
    EXPECT_EQ(w.CurrentPosition, TGamePosition{});
    EXPECT_EQ(w.History.Count, 0);
    // With no side to move, neither an empty corner nor a square that holds a man at the start of
    // a game may become selected.
    ClickSquare(0, 0);
    ClickSquare(2, 2);
    EXPECT_FALSE(w.PieceSelected);
    w.BackButton->Click();
    w.ForwardButton->Click();
    EXPECT_FALSE(w.SearchContext.StopRequested) << "Back and Forward did not step";
    // Gives the computer's timer a few ticks on the empty position, which must not lead to a move.
    WaitForTicks(3);
    EXPECT_EQ(w.CurrentPosition, TGamePosition{});

    // After New Game the pieces are there; those without a picture are not drawn.
    w.NewButton->Click();
    EXPECT_EQ(w.CurrentPosition, Start());
    const Piece pieces[] = {{1, 1, BlackMan}, {3, 1, BlackKing}, {2, 6, WhiteMan}, {4, 6, WhiteKing}};
    Put(MakePosition({pieces[0], pieces[1], pieces[2], pieces[3]}, Black));
    for (const Piece& p : pieces) {
        // Samples the middle of the square: the piece on (2, 6) is looked up at x = 2 * 52 + 26 =
        // 130 and y = 6 * 52 + 26 = 338. If nothing was drawn, the square's own colour is found
        // there. The piece code doubles as the picture's index, hence the comparison with loaded.
        const TColor centre = w.BoardBitmap->Canvas()->Pixels(p.Col * 52 + 26, p.Row * 52 + 26);
        EXPECT_EQ(centre != SquareColour(p.Col, p.Row), p.Code < c.loaded) << "piece " << p.Code;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, PictureFailureTest,
    ::testing::Values(PictureCase{"no-images-folder", false, {}, -1, "Cannot open file Images\\0.bmp.", 0},
                      PictureCase{"no-white-king", true, {0, 1, 2, 4}, -1, "Cannot open file Images\\3.bmp.", 3},
                      PictureCase{"a-man-no-bitmap", true, {0, 2, 3, 4}, 1, "Bitmap image is not valid.", 1}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores in these names, so the dashes
        // are replaced. Names must stay unique after that, and they also name the temporary
        // folders.
        std::string n = info.param.name;
        std::replace(n.begin(), n.end(), '-', '_');
        return n;
    });

TEST_F(WindowTest, ResizingRepaintsAtOnceAndKeepsThePanels) {
    Open();
    TMainForm& w = W();
    const int before = Paints();
    w.SetClientWidth(800);
    w.SetClientHeight(600);
    // Width and height are set by separate calls, so the wait covers both sizes as well as a paint
    // later than the count taken before them.
    ASSERT_TRUE(WaitUntil([&] { return w.ClientWidth() == 800 && w.ClientHeight() == 600 && Paints() > before; }));
    // The panel keeps its width of 198 at the right edge, 800 - 198 = 602, and stretches down to
    // the new height. ProgPanel keeps its height of 57 and spans the new width.
    EXPECT_EQ(w.ControlPanel->BoundsRect(), Rect(602, 57, 800, 600));
    EXPECT_EQ(w.ProgPanel->BoundsRect(), Rect(0, 0, 800, 57));
}

namespace {
// What the start-up run saw, recorded while it ran (the windows are gone after it).
struct StartUpSeen {
    std::string title;
    bool aboutHidden = false;
    bool mainShowing = false;
    bool stoppedByClose = false;
    bool progressReset = false;
};
StartUpSeen g_seen;
}  // namespace

TEST(StartUpDeathTest, TheProgramRunsUntilFileExitAndReturnsZero) {
    // In this style the child process starts the test program anew and runs just this test, so the
    // toolkit is initialised in a fresh process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The block runs in the child, where a failed expectation would not reach the parent. The
    // findings are therefore gathered in g_seen and reduced to the exit code.
    EXPECT_EXIT(
        {
            auto* watcher = new vcl::testing::ModalWatcher;  // an error box would be answered
            std::filesystem::current_path(ProjectDir());
            Application->Initialize();
            // Once the window is up: set the progress bar going, then File > Exit.
            MakeTimer(nullptr, 20, [] {
                if (!MainForm || !MainForm->Showing()) return;
                // A filled title marks that the steps below have been done, so a later tick does
                // not click Exit again.
                if (!g_seen.title.empty()) return;
                g_seen.title = Application->Title();
                g_seen.aboutHidden = AboutForm && !AboutForm->Showing();
                g_seen.mainShowing = Application->MainForm() == MainForm;
                // The bar has to be away from zero first, or the check that closing resets it
                // would pass without any reset.
                MainForm->ProgBar->SetPosition(50);
                MainForm->Exit1->Click();
                // Read straight after the click, while the form still exists. Once WinMain has
                // returned there is no form left to ask.
                g_seen.stoppedByClose = MainForm->SearchContext.StopRequested;
                g_seen.progressReset = MainForm->ProgBar->Position() == 0;
            });
            const int rc = WinMain(0, nullptr);
            const bool ok = rc == 0 && g_seen.title == "Corvan Draughts!!" && g_seen.aboutHidden && g_seen.mainShowing &&
                            g_seen.stoppedByClose && g_seen.progressReset && watcher->Boxes().empty();
            std::_Exit(ok ? 0 : 1);  // the windows and the toolkit are gone by now
        },
        ::testing::ExitedWithCode(0), "");
}
