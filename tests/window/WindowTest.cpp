/*
 * Drives the real game window from a test: positions are put on its board, squares are clicked
 * through the window system, and results are read back from the bitmap the window painted. Create
 * wraps the window's paint and timer handlers so that they also count, and the waiting helpers
 * watch those counts while messages are handled. SetUp must run first, then Create, then
 * ShowWindow, because W() needs the window that Create makes.
 */
#include "WindowTest.h"

#include <cstdlib>

#include "Boardu.h"
#include "Legalu.h"
#include "Makemoveu.h"
#include "Random.h"

std::filesystem::path ProjectDir() { return DRAUGHTS_SOURCE_DIR; }

void WindowTest::SetUp() {
    startDir_ = std::filesystem::current_path();
    Application->SetTitle("Corvan Draughts!!");  // as the program's start-up sets it
    watcher_ = std::make_unique<vcl::testing::ModalWatcher>();
}

void WindowTest::TearDown() {
    // The windows go first, while the watcher can still answer a message box.
    delete window_;
    window_ = nullptr;
    delete AboutForm;
    AboutForm = nullptr;
    std::filesystem::current_path(startDir_);
    watcher_.reset();
    BindClock(nullptr);
}

void WindowTest::Create() {
    AboutForm = new TAboutForm(Application);
    window_ = new TMainForm(Application);
    // The handler is copied before it is replaced; the wrapper would otherwise have nothing of the
    // window's own to call.
    const TNotifyEvent paint = window_->OnPaint;
    window_->OnPaint = [this, paint](TObject* sender) {
        paint(sender);
        ++paints_;
    };
    const TNotifyEvent tick = window_->ComputerTimer->OnTimer;
    window_->ComputerTimer->OnTimer = [this, tick](TObject* sender) {
        tick(sender);
        ++ticks_;
        // Runs after the count goes up, so the hook sees this tick in Ticks().
        if (afterTick) afterTick();
    };
}

void WindowTest::ShowWindow(const std::filesystem::path& dir) {
    std::filesystem::current_path(dir);
    W().Show();
    std::filesystem::current_path(startDir_);
    // A failed ASSERT leaves only this helper; the calling test carries on.
    ASSERT_TRUE(vcl::testing::WaitUntil([&] { return paints_ > 0; })) << "the window never painted";
}

void WindowTest::Put(const TGamePosition& position) {
    W().CurrentPosition = position;
    ClearHistory(W().History);
    AppendToHistory(W().History, position);
    W().GameResult = 0;
    W().PieceSelected = false;
    W().SelectedCol = -1;
    W().SelectedRow = -1;
    W().LastMove = TMove{-1, -1, -1, -1};
    // SquareColour reads the last painting, so the new position must be painted.
    W().Refresh();
}

void WindowTest::ComputerPlays(bool white, bool black) {
    W().Player1Box->SetChecked(white);
    W().Player2Box->SetChecked(black);
}

void WindowTest::ClickSquare(int32_t col, int32_t row, TMouseButton button) {
    const int width = W().ClientWidth() - W().ControlPanel->Width();
    const int height = W().ClientHeight() - W().ProgPanel->Height();
    // The board starts below ProgPanel. With a board 400 wide, column 2 gives 2 * 400 / 8 + 400 /
    // 16 = 125, the middle of 100 to 150.
    vcl::testing::MouseUpAt(W(), col * width / 8 + width / 16, W().ProgPanel->Height() + row * height / 8 + height / 16,
                            button);
}

void WindowTest::Move(int32_t fromCol, int32_t fromRow, int32_t toCol, int32_t toRow) {
    ClickSquare(fromCol, fromRow);
    ClickSquare(toCol, toRow);
}

TColor WindowTest::SquareColour(int32_t col, int32_t row) const {
    // The bitmap has a fixed square size, unlike the clicks, which scale with the window.
    return W().BoardBitmap->Canvas()->Pixels(col * SquareSize + 4, row * SquareSize + 4);
}

SquareSet WindowTest::SquaresIn(TColor colour) const {
    SquareSet squares;
    for (int32_t c = 0; c < 8; ++c)
        for (int32_t r = 0; r < 8; ++r)
            if (SquareColour(c, r) == colour) squares.insert({c, r});
    return squares;
}

void WindowTest::WaitForTicks(int n) {
    const int target = ticks_ + n;
    ASSERT_TRUE(vcl::testing::WaitUntil([&] { return ticks_ >= target; })) << "the computer's timer stopped ticking";
}

void WindowTest::HandleMessagesAWhile() {
    int ticks = 0;
    const std::unique_ptr<TTimer> timer(MakeTimer(nullptr, 5, [&] { ++ticks; }));
    ASSERT_TRUE(vcl::testing::WaitUntil([&] { return ticks >= 5; }));
}

std::vector<std::string> WindowTest::BoxTexts() const {
    std::vector<std::string> texts;
    for (const auto& box : Boxes()) texts.push_back(box.text);
    return texts;
}

TTimer* MakeTimer(TComponent* owner, int ms, std::function<void()> onTick) {
    auto* timer = new TTimer(owner);
    timer->SetInterval(ms);
    timer->OnTimer = [onTick = std::move(onTick)](TObject*) { onTick(); };
    timer->SetEnabled(true);
    return timer;
}

TGamePosition After(TGamePosition position, std::initializer_list<TMove> moves) {
    for (const TMove& m : moves) {
        // Checked before the move is made, against the position the earlier moves left.
        EXPECT_TRUE(IsLegalMove(position, m)) << m.FromCol << m.FromRow << m.ToCol << m.ToRow;
        MakeMove(position, m);
    }
    return position;
}

TGamePosition Start() {
    TGamePosition p{};
    SetUpNewGame(p);
    return p;
}

int Distance(TColor a, TColor b) {
    // Runs from 0 for equal colours to 3 * 255 = 765 for black against white.
    return std::abs(GetRValue(a) - GetRValue(b)) + std::abs(GetGValue(a) - GetGValue(b)) +
           std::abs(GetBValue(a) - GetBValue(b));
}

TGamePosition DoubleJump() {
    return MakePosition({{0, 0, BlackMan}, {2, 2, BlackMan}, {3, 3, WhiteMan}, {5, 5, WhiteMan}, {0, 6, WhiteMan}}, Black);
}
