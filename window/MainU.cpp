/*
 * Runs the draughts window: it turns mouse clicks and timer ticks into moves and draws the
 * outcome. Both kinds of move are checked with IsLegalMove, played through PlayMoveAndRecord into
 * CurrentPosition and shown by Refresh, after which FormPaint draws the whole board again from the
 * position, the selection and the last move. The constructor binds the history, the difficulty and
 * the message pump that the rules and the search use, and the destructor unbinds them.
 * SearchRunning and SearchContext.StopRequested decide whether a tick may start a search.
 */
#include "MainU.h"

#include <string>

#include "AboutU.h"
#include "Boardu.h"
#include "Dialogs.h"
#include "Legalu.h"
#include "Makemoveu.h"
#include "Pauses.h"
#include "ShellApi.h"
#include "WebLinks.h"

TMainForm* MainForm = nullptr;

namespace {

// The names must match the form resource: loading fails on a component without a member here, and
// on an event that names a handler not listed.
const TFormTable<TMainForm> MainTable{
    "TMainForm",
    {VCL_MEMBER(TMainForm, ProgPanel),     VCL_MEMBER(TMainForm, ProgBar),
     VCL_MEMBER(TMainForm, ControlPanel),  VCL_MEMBER(TMainForm, StatusPanel),
     VCL_MEMBER(TMainForm, WhosGoLabel),   VCL_MEMBER(TMainForm, ComputerPanel),
     VCL_MEMBER(TMainForm, ComputerPlaysLabel), VCL_MEMBER(TMainForm, Player1Box),
     VCL_MEMBER(TMainForm, Player2Box),    VCL_MEMBER(TMainForm, DepthBar),
     VCL_MEMBER(TMainForm, DepthMinLabel), VCL_MEMBER(TMainForm, DepthLabel),
     VCL_MEMBER(TMainForm, DepthMaxLabel), VCL_MEMBER(TMainForm, StopButton),
     VCL_MEMBER(TMainForm, StartButton),   VCL_MEMBER(TMainForm, PlaybackPanel),
     VCL_MEMBER(TMainForm, BackButton),    VCL_MEMBER(TMainForm, ForwardButton),
     VCL_MEMBER(TMainForm, NewButton),     VCL_MEMBER(TMainForm, ComputerTimer),
     VCL_MEMBER(TMainForm, MainMenu1),     VCL_MEMBER(TMainForm, File1),
     VCL_MEMBER(TMainForm, New1),          VCL_MEMBER(TMainForm, N1),
     VCL_MEMBER(TMainForm, Exit1),         VCL_MEMBER(TMainForm, View1),
     VCL_MEMBER(TMainForm, LegalMoves1),   VCL_MEMBER(TMainForm, FlashMoves1),
     VCL_MEMBER(TMainForm, MoreGames1),    VCL_MEMBER(TMainForm, Tunes1),
     VCL_MEMBER(TMainForm, Help1),         VCL_MEMBER(TMainForm, Instructions1),
     VCL_MEMBER(TMainForm, About1)},
    {VCL_HANDLER(TMainForm, FormShow),           VCL_HANDLER(TMainForm, NewButtonClick),
     VCL_HANDLER(TMainForm, New1Click),          VCL_HANDLER(TMainForm, FormResize),
     VCL_HANDLER(TMainForm, Exit1Click),         VCL_HANDLER(TMainForm, FormPaint),
     VCL_HANDLER(TMainForm, ComputerTimerTimer), VCL_HANDLER(TMainForm, StopButtonClick),
     VCL_HANDLER(TMainForm, StartButtonClick),   VCL_HANDLER(TMainForm, FormClose),
     VCL_HANDLER(TMainForm, FormMouseUp),        VCL_HANDLER(TMainForm, BackButtonClick),
     VCL_HANDLER(TMainForm, ForwardButtonClick), VCL_HANDLER(TMainForm, DepthBarChange),
     VCL_HANDLER(TMainForm, LegalMoves1Click),   VCL_HANDLER(TMainForm, FlashMoves1Click),
     VCL_HANDLER(TMainForm, About1Click),        VCL_HANDLER(TMainForm, Instructions1Click),
     VCL_HANDLER(TMainForm, MoreGames1Click),    VCL_HANDLER(TMainForm, Tunes1Click)}};

// The seams of the rules and the search, bound to the one main window.
void PumpWindowMessages() { Application->ProcessMessages(); }
// Reads MainForm without a test, so it may be called only while the constructor's binding is in
// place.
int32_t SliderDifficulty() { return MainForm->DepthBar->Position(); }

// The search's progress, shown on the window's progress bar.
class BarProgress final : public TProgressReport {
public:
    explicit BarProgress(TProgressBar& bar) : bar_(bar) {}
    void SetPosition(int32_t position) override { bar_.SetPosition(position); }

private:
    // Held by reference, so the bar must outlive the report, which the timer handler creates for a
    // single search.
    TProgressBar& bar_;
};

// The piece on (col, row) has a legal move to at least one of the 64 squares.
bool HasLegalTarget(const TGamePosition& position, int32_t col, int32_t row) {
    // Stops at the first legal target. Whose piece stands on the square is not tested here;
    // IsLegalMove alone decides.
    for (int32_t tc = 0; tc < BoardSize; ++tc)
        for (int32_t tr = 0; tr < BoardSize; ++tr)
            if (IsLegalMove(position, TMove{col, row, tc, tr})) return true;
    return false;
}

}  // namespace

// ---------------------------------------------------------------------------
// Start-up, a new game and quitting.

TMainForm::TMainForm(TComponent* Owner) : TForm(Owner) {
    // Loading comes first, so DepthBar exists before the difficulty can be asked for, and a load
    // that throws leaves MainForm and the bindings as they were.
    LoadForm(*this, ":/forms/MainU.dfm", MainTable);
    // The difficulty seam reads the window through MainForm, which names it from now on.
    MainForm = this;
    BindGameHistory(&History);
    BindDifficulty(SliderDifficulty);
    BindMessagePump(PumpWindowMessages);
}

TMainForm::~TMainForm() {
    // Only the window that MainForm names takes the bindings away. Without this test, destroying
    // an older window would cut off a newer one that had replaced it.
    if (MainForm != this) return;
    BindGameHistory(nullptr);
    BindDifficulty(nullptr);
    BindMessagePump(nullptr);
    MainForm = nullptr;
}

void TMainForm::FormShow(TObject*) {
    // The board is drawn off screen at a fixed size and stretched to the window by FormPaint,
    // which draws nothing until this bitmap exists.
    BoardBitmap = std::make_unique<TBitmap>();
    BoardBitmap->SetWidth(BoardSize * SquareSize);
    BoardBitmap->SetHeight(BoardSize * SquareSize);
    // A picture that cannot be read ends this handler here: the error box shows
    // it, the pictures after it stay unmade, and no game is set up.
    for (int32_t n = 0; n < 5; ++n) {
        // The index is the square code that FormPaint looks up, so the order of PiecePictureFiles
        // has to follow the codes.
        PieceBitmaps[n] = std::make_unique<TBitmap>();
        PieceBitmaps[n]->LoadFromFile(PiecePictureFiles[n]);
        PieceBitmaps[n]->SetTransparent(true);
        PieceBitmaps[n]->SetTransparentColor(LightSquareColor);
    }
    // Each run of this handler starts a new game, which drops the game in progress and its
    // history.
    NewButtonClick(this);
}

void TMainForm::NewButtonClick(TObject*) {
    // Neither StopRequested nor the timer is changed here: a game begun after Stop waits for
    // Start, or for a move by the user, before the computer plays.
    SetUpNewGame(CurrentPosition);
    GameResult = PlayOn;
    SelectedCol = -1;
    SelectedRow = -1;
    LastMove = NoMove;
    PieceSelected = false;
    Refresh();
    ClearHistory(History);
    // The starting position becomes the first entry, the one that BackButtonClick does not step
    // past.
    AppendToHistory(History, CurrentPosition);
}

void TMainForm::New1Click(TObject*) { NewButtonClick(this); }

void TMainForm::FormResize(TObject*) { Refresh(); }

void TMainForm::Exit1Click(TObject*) { Close(); }

// ---------------------------------------------------------------------------
// Drawing the board.

void TMainForm::FormPaint(TObject*) {
    if (!BoardBitmap) return;  // not shown yet
    TCanvas& board = *BoardBitmap->Canvas();
    const bool showLegal = LegalMoves1->Checked();
    const bool squareSelected = SelectedCol != -1 && SelectedRow != -1;
    // Column 0, row 0 is the top left square and is dark, since 0 + 0 is even; column 1, row 0 is
    // light.
    for (int32_t c = 0; c < BoardSize; ++c) {
        for (int32_t r = 0; r < BoardSize; ++r) {
            // Every rule that applies sets the colour again: the last one wins.
            TColor colour = (c + r) % 2 == 0 ? DarkSquareColor : LightSquareColor;
            if (c == LastMove.FromCol && r == LastMove.FromRow) colour = LastMoveColor;
            if (c == LastMove.ToCol && r == LastMove.ToRow) colour = LastMoveColor;
            // Without a selection both fields are -1, which matches no square.
            if (c == SelectedCol && r == SelectedRow) colour = HighlightColor;
            if (showLegal) {
                // Until a piece is picked, every square with a legal move is highlighted. This can
                // take 64 x 64 = 4096 calls of IsLegalMove in one paint.
                if (!PieceSelected && HasLegalTarget(CurrentPosition, c, r)) colour = HighlightColor;
                // Once a square is selected, its legal targets are highlighted. The squareSelected
                // test keeps -1 out of the move.
                if (squareSelected && IsLegalMove(CurrentPosition, TMove{SelectedCol, SelectedRow, c, r}))
                    colour = HighlightColor;
            }
            board.Brush.Color = colour;
            board.Rectangle(c * SquareSize, r * SquareSize, c * SquareSize + SquareSize, r * SquareSize + SquareSize);
        }
    }
    for (int32_t c = 0; c < BoardSize; ++c) {
        for (int32_t r = 0; r < BoardSize; ++r) {
            const int32_t code = CurrentPosition.Board[SquareIndex(c, r)];
            // The range test protects the array index, and the null test covers pictures that
            // FormShow did not get to make.
            if (code <= Empty || code > BlackKing || !PieceBitmaps[code]) continue;
            board.Draw(c * SquareSize + PieceInset, r * SquareSize + PieceInset, PieceBitmaps[code].get());
        }
    }
    // The progress panel lies above the board and the control panel to its right. With a client
    // area of 600 by 500, a panel height of 20 and a panel width of 100, the board fills Rect(0,
    // 20, 500, 499). FormMouseUp turns clicks back into squares from the same panel sizes, so a
    // change of layout concerns both.
    Canvas()->StretchDraw(Rect(0, ProgPanel->Height(), ClientWidth() - ControlPanel->Width(), ClientHeight() - 1),
                          BoardBitmap.get());
    WhosGoLabel->SetCaption(CurrentPosition.SideToMove == White ? "White..." : "Black...");
}

// ---------------------------------------------------------------------------
// The computer's turn.

bool TMainForm::ComputerPlays(int32_t side) const {
    // With both boxes ticked the computer plays against itself; with neither, two people play.
    return (side == White && Player1Box->Checked()) || (side == Black && Player2Box->Checked());
}

void TMainForm::ComputerTimerTimer(TObject*) {
    // Start can switch the timer on again while the search pumps messages; this test keeps such a
    // tick from starting a second search inside the first.
    if (SearchRunning) return;
    // Stop pressed during a search switches the timer off, but the end of this handler switches it
    // on again. The flag is what keeps the computer idle after that.
    if (SearchContext.StopRequested) return;
    if (!ComputerPlays(CurrentPosition.SideToMove)) return;
    ComputerTimer->SetEnabled(false);
    const bool showLegal = LegalMoves1->Checked();
    // Keeps the legal-move highlights out of the paints made during the search and while the move
    // is shown; the tick is put back at the end.
    LegalMoves1->SetChecked(false);

    // Other handlers may run inside the search, which pumps messages; they see
    // SearchRunning and may change the position, so the move is checked again.
    SearchRunning = true;
    BarProgress progress(*ProgBar);
    const TMove move = FindBestMove(SearchContext, CurrentPosition, progress);
    SearchRunning = false;

    // The pauses count processor work on purpose, not time: no message is handled
    // while the move is shown, so nothing can change it meanwhile.
    if (FlashMoves1->Checked()) PacingPause(10'000'000);
    // Removes the previous move's colour, so that only the coming move stands out.
    LastMove = NoMove;
    // Without a playable move the board stays as it is, but the timer and the legal-move tick are
    // still restored below.
    if (!IsNoMove(move) && IsLegalMove(CurrentPosition, move)) {
        // Its from-square is highlighted three times, or once for longer.
        const bool flash = FlashMoves1->Checked();
        // Flashing counts 3 x (5,000,000 + 10,000,000) = 45,000,000 in this loop; a plain move is
        // shown once for 15,000,000.
        for (int32_t shown = 0; shown < (flash ? 3 : 1); ++shown) {
            SelectedCol = move.FromCol;
            SelectedRow = move.FromRow;
            // The square has to be painted before the pause begins, because the pause handles no
            // messages.
            Refresh();
            PacingPause(flash ? 5'000'000 : 15'000'000);
            SelectedCol = -1;
            SelectedRow = -1;
            Refresh();
            if (flash) PacingPause(10'000'000);
        }
        PlayMoveAndRecord(CurrentPosition, move);
        LastMove = move;
        Refresh();
        PacingPause(10'000'000);
        GameResult = GetGameResult(CurrentPosition);
        if (GameResult == WhiteWins || GameResult == BlackWins) ShowMessage("I Win!");
    }

    // One tick plays one move. If the computer also plays the side to move next, the following
    // tick carries on.
    ComputerTimer->SetEnabled(true);
    LegalMoves1->SetChecked(showLegal);
    Refresh();
}

void TMainForm::StopButtonClick(TObject*) {
    // The search works on this same context, and the timer handler tests the flag at every tick.
    SearchContext.StopRequested = true;
    ProgBar->SetPosition(0);
    ComputerTimer->SetEnabled(false);
}

// Also called after each move by the user, so a Stop lasts only until then.
void TMainForm::StartButtonClick(TObject*) {
    SearchContext.StopRequested = false;
    ComputerTimer->SetEnabled(true);
}

void TMainForm::FormClose(TObject*, TCloseAction&) {
    // The timer may stay on: with the flag set, its ticks return without searching.
    SearchContext.StopRequested = true;
    ProgBar->SetPosition(0);
}

// ---------------------------------------------------------------------------
// The user's moves.

bool TMainForm::IsOwnPiece(int32_t col, int32_t row) const {
    const int32_t code = CurrentPosition.Board[SquareIndex(col, row)];
    const int32_t side = CurrentPosition.SideToMove;
    // A king's code is its side's code plus 2, so men and kings both count.
    return code == side || code == side + 2;
}

// A move takes two clicks: the first picks a piece, the second names its target. The second click
// may instead drop the piece or pick another one.
void TMainForm::FormMouseUp(TObject*, TMouseButton, TShiftState, int X, int Y) {
    // Ignored while the game is over, while the computer plays the side to move,
    // and off the board area.
    if (GetGameResult(CurrentPosition) != PlayOn) return;
    if (ComputerPlays(CurrentPosition.SideToMove)) return;
    // These bounds keep col and row on the board, and they also ensure that width and height are
    // above zero in the divisions below.
    if (X <= 0) return;
    if (X >= ClientWidth() - ControlPanel->Width()) return;
    if (Y <= ProgPanel->Height()) return;
    if (Y >= ClientHeight()) return;

    const int32_t width = ClientWidth() - ControlPanel->Width();
    const int32_t height = ClientHeight() - ProgPanel->Height();
    // Integer division finds the square. With 8 columns and a width of 500, X = 62 gives 496 / 500
    // = 0, X = 63 gives 504 / 500 = 1, and X = 499 gives 3992 / 500 = 7.
    const int32_t col = (X * BoardSize) / width;
    const int32_t row = ((Y - ProgPanel->Height()) * BoardSize) / height;

    if (!PieceSelected) {
        if (!IsOwnPiece(col, row)) return;
        if (!HasLegalTarget(CurrentPosition, col, row)) {
            // A piece that cannot move is explained only when a capture is due; otherwise the
            // click is ignored silently.
            if (CurrentPosition.MustCapture) ShowMessage("You must take!!");
            return;
        }
        // While a jump has to be continued, JumpCol and JumpRow name the piece that must do it,
        // and no other can be picked.
        const bool noJump = CurrentPosition.JumpCol == -1 && CurrentPosition.JumpRow == -1;
        if (noJump || (col == CurrentPosition.JumpCol && row == CurrentPosition.JumpRow)) {
            PieceSelected = true;
            SelectedCol = col;
            SelectedRow = row;
            Refresh();
        }
        return;
    }

    if (col == SelectedCol && row == SelectedRow) {
        PieceSelected = false;
        SelectedCol = -1;
        SelectedRow = -1;
        Refresh();
        return;
    }
    // Another piece of the same side takes over the selection; whether it can move is decided when
    // its target is clicked.
    if (IsOwnPiece(col, row)) {
        SelectedCol = col;
        SelectedRow = row;
        Refresh();
        return;
    }
    const TMove move{SelectedCol, SelectedRow, col, row};
    // The computer's move resets the selected square to -1 without touching PieceSelected, so the
    // flag alone does not prove that a square is selected.
    if (SelectedCol == -1 && SelectedRow == -1) return;
    // An illegal target leaves the piece selected, so the user can try another square.
    if (!IsLegalMove(CurrentPosition, move)) return;

    PlayMoveAndRecord(CurrentPosition, move);
    if (CurrentPosition.JumpCol == col && CurrentPosition.JumpRow == row) {
        // The same piece must jump again: it stays selected on its landing square.
        SelectedCol = col;
        SelectedRow = row;
        PieceSelected = true;
    } else {
        PieceSelected = false;
        SelectedCol = -1;
        SelectedRow = -1;
    }
    LastMove = move;
    Refresh();
    // The result is announced after the repaint, so the winning move is on the board behind the
    // message.
    GameResult = GetGameResult(CurrentPosition);
    if (GameResult == WhiteWins) ShowMessage("White Wins!");
    if (GameResult == BlackWins) ShowMessage("Black Wins!");
    // Clears an earlier Stop and switches the timer on, so that the computer can answer.
    StartButtonClick(this);
}

// ---------------------------------------------------------------------------
// History, difficulty and the View switches.

void TMainForm::BackButtonClick(TObject*) {
    // Current counts from 1, and the position shown is Positions[Current - 1]. From Current = 5,
    // Back makes it 4 and shows Positions[3]; Forward then reads Positions[4] and makes it 5
    // again.
    if (History.Current <= 1) return;
    // Stopped first, so that the computer does not play on at once from the position being looked
    // at.
    StopButtonClick(this);
    History.Current -= 1;
    CurrentPosition = History.Positions[History.Current - 1];
    Refresh();
}

void TMainForm::ForwardButtonClick(TObject*) {
    if (History.Current >= History.Count) return;
    StopButtonClick(this);
    // Read before Current is raised: the old count is the index of the next position.
    CurrentPosition = History.Positions[History.Current];
    History.Current += 1;
    Refresh();
}

void TMainForm::DepthBarChange(TObject*) { DepthLabel->SetCaption("Difficulty = " + std::to_string(DepthBar->Position())); }

void TMainForm::LegalMoves1Click(TObject*) {
    LegalMoves1->SetChecked(!LegalMoves1->Checked());
    // FormPaint reads the tick, so the highlights change only with a repaint.
    Refresh();
}

// Needs no repaint, because the tick is read only when the computer shows a move.
void TMainForm::FlashMoves1Click(TObject*) { FlashMoves1->SetChecked(!FlashMoves1->Checked()); }

// ---------------------------------------------------------------------------
// The About box and the web links.

namespace {

// Opens the page in the browser, ignoring the result, then keeps the window busy
// for a count of processor work, on purpose not for a time.
void OpenPage(const std::string& address) {
    ShellExecuteA(nullptr, "open", "IEXPLORE.EXE", address.c_str(), nullptr, SW_SHOW);
    CountingPause(1'000'000'000);
}

}  // namespace

// AboutForm starts as null and is not tested here, so the box must have been created before this
// item can be clicked.
void TMainForm::About1Click(TObject*) { AboutForm->ShowModal(); }

void TMainForm::Instructions1Click(TObject*) { OpenPage(weblinks::RulesPage()); }

void TMainForm::MoreGames1Click(TObject*) { OpenPage(weblinks::GamesPage()); }

void TMainForm::Tunes1Click(TObject*) { OpenPage(weblinks::TunesPage()); }
