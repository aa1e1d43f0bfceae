#pragma once
// A fixture with the game window on screen (offscreen), the About box beside it,
// every message box answered and recorded, and helpers to click squares and read
// the board the window drew.

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <utility>

#include <gtest/gtest.h>

#include "AboutU.h"
#include "MainU.h"
#include "ModalWatcher.h"
#include "PositionBuilder.h"
#include "UserInput.h"

using Square = std::pair<int32_t, int32_t>;  // column, row
using SquareSet = std::set<Square>;

// The project's folder, which holds Images/.
std::filesystem::path ProjectDir();

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Creates the About box and the main window, not shown yet.
    void Create();
    // Shows the main window with `dir` as the current directory while it reads
    // the pictures, and waits for its first paint.
    void ShowWindow(const std::filesystem::path& dir = ProjectDir());
    // Both at once: the window as the program opens it.
    void Open(const std::filesystem::path& dir = ProjectDir()) {
        Create();
        ShowWindow(dir);
    }
    TMainForm& W() const { return *window_; }

    // Puts a position on the board as a new game would: a one-entry history,
    // nothing selected, no last move.
    void Put(const TGamePosition& position);
    // The computer plays the colours whose box is true.
    void ComputerPlays(bool white, bool black);
    // A release of the button at the centre of the square, at the window's size.
    void ClickSquare(int32_t col, int32_t row, TMouseButton button = mbLeft);
    void Move(int32_t fromCol, int32_t fromRow, int32_t toCol, int32_t toRow);

    // Square colours as the last paint drew them on the board bitmap, sampled
    // inside the square's outline and clear of its piece.
    TColor SquareColour(int32_t col, int32_t row) const;
    SquareSet SquaresIn(TColor colour) const;
    static TColor BaseColour(int32_t col, int32_t row) {
        return (col + row) % 2 == 0 ? DarkSquareColor : LightSquareColor;
    }

    int Paints() const { return paints_; }
    int Ticks() const { return ticks_; }
    // Handles messages until the computer's timer has ticked n more times.
    void WaitForTicks(int n);
    // Handles messages for a while: 5 ticks of a 5 ms timer of the test's own.
    void HandleMessagesAWhile();
    // Runs after every tick of the computer's timer, once the tick is handled.
    std::function<void()> afterTick;
    vcl::testing::ModalWatcher& Watcher() { return *watcher_; }
    // From now on a modal form (not a message box) is handed to onForm, which
    // closes it; the boxes seen so far are forgotten.
    void AnswerModalFormsWith(std::function<void(TForm*)> onForm) {
        watcher_ = std::make_unique<vcl::testing::ModalWatcher>(std::move(onForm));
    }
    const std::vector<vcl::testing::SeenBox>& Boxes() const { return watcher_->Boxes(); }
    std::vector<std::string> BoxTexts() const;

private:
    std::unique_ptr<vcl::testing::ModalWatcher> watcher_;
    std::filesystem::path startDir_;
    TMainForm* window_ = nullptr;
    int paints_ = 0;
    int ticks_ = 0;
};

// The window open with the computer playing neither side: two people share the mouse.
class TwoPlayersTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        Open();
        ComputerPlays(false, false);
    }
};

// A timer of the test's own, ticking every `ms` while the window's handlers run
// (inside the search's message pump, say); deleted with its owner.
TTimer* MakeTimer(TComponent* owner, int ms, std::function<void()> onTick);

// The position after the moves, each legal in turn.
TGamePosition After(TGamePosition position, std::initializer_list<TMove> moves);
TGamePosition Start();
// How far apart two colours are: the sum of the channels' differences.
int Distance(TColor a, TColor b);
// Black must take (3,3) with the man on (2,2), then (5,5) from (4,4); (0,0) could step.
TGamePosition DoubleJump();
