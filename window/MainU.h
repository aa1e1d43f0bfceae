#pragma once
// The game window: the board, the control panel, the menus and the computer's timer.
//
// TMainForm holds the whole game as the user sees it: the position on the board,
// its history, the search context, the user's selection, the last move and the
// bitmaps the board is drawn from. Its layout and event wiring come from the form
// resource MainU.dfm. Every own field is zero when the window is created; FormShow
// gives them their game values. The board is drawn only by FormPaint, which works
// everything out afresh from these fields and changes none of them.

#include <array>
#include <cstdint>
#include <memory>

#include "ComCtrls.h"
#include "ExtCtrls.h"
#include "Forms.h"
#include "GameTypes.h"
#include "Graphics.h"
#include "Historyu.h"
#include "Menus.h"
#include "Opponentu.h"
#include "StdCtrls.h"

// Pixels per square on BoardBitmap, and the board's colours.
inline constexpr int32_t SquareSize = 52;
inline constexpr int32_t PieceInset = 2;
inline constexpr TColor DarkSquareColor = 7046333;    // 189, 132, 107
inline constexpr TColor LightSquareColor = 13039615;  // 255, 247, 198; also the pictures' transparent colour
inline constexpr TColor LastMoveColor = 255;          // pure red
inline constexpr TColor HighlightColor = 8978312;     // 136, 255, 136

// The piece pictures, by piece code, relative to the current directory.
inline constexpr const char* PiecePictureFiles[5] = {"Images\\0.bmp", "Images\\1.bmp", "Images\\2.bmp",
                                                     "Images\\3.bmp", "Images\\4.bmp"};

class TMainForm : public TForm {
public:
    explicit TMainForm(TComponent* Owner);
    ~TMainForm() override;

    // Components, as the form resource names them.
    TPanel* ProgPanel = nullptr;
    TProgressBar* ProgBar = nullptr;
    TPanel* ControlPanel = nullptr;
    TPanel* StatusPanel = nullptr;
    TLabel* WhosGoLabel = nullptr;
    TPanel* ComputerPanel = nullptr;
    TLabel* ComputerPlaysLabel = nullptr;
    TCheckBox* Player1Box = nullptr;  // the computer plays White while checked
    TCheckBox* Player2Box = nullptr;  // the computer plays Black while checked
    TTrackBar* DepthBar = nullptr;
    TLabel* DepthMinLabel = nullptr;
    TLabel* DepthLabel = nullptr;
    TLabel* DepthMaxLabel = nullptr;
    TButton* StopButton = nullptr;
    TButton* StartButton = nullptr;
    TPanel* PlaybackPanel = nullptr;
    TButton* BackButton = nullptr;
    TButton* ForwardButton = nullptr;
    TButton* NewButton = nullptr;
    TTimer* ComputerTimer = nullptr;
    TMainMenu* MainMenu1 = nullptr;
    TMenuItem* File1 = nullptr;
    TMenuItem* New1 = nullptr;
    TMenuItem* N1 = nullptr;
    TMenuItem* Exit1 = nullptr;
    TMenuItem* View1 = nullptr;
    TMenuItem* LegalMoves1 = nullptr;
    TMenuItem* FlashMoves1 = nullptr;
    TMenuItem* MoreGames1 = nullptr;
    TMenuItem* Tunes1 = nullptr;
    TMenuItem* Help1 = nullptr;
    TMenuItem* Instructions1 = nullptr;
    TMenuItem* About1 = nullptr;

    // Start-up, a new game and quitting.
    void FormShow(TObject* Sender);
    void NewButtonClick(TObject* Sender);
    void New1Click(TObject* Sender);
    void FormResize(TObject* Sender);
    void Exit1Click(TObject* Sender);
    // Drawing the board.
    void FormPaint(TObject* Sender);
    // The computer's turn and its switches.
    void ComputerTimerTimer(TObject* Sender);
    void StopButtonClick(TObject* Sender);
    void StartButtonClick(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
    // The user's moves.
    void FormMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    // History, difficulty and the View switches.
    void BackButtonClick(TObject* Sender);
    void ForwardButtonClick(TObject* Sender);
    void DepthBarChange(TObject* Sender);
    void LegalMoves1Click(TObject* Sender);
    void FlashMoves1Click(TObject* Sender);
    // The About box and the web links.
    void About1Click(TObject* Sender);
    void Instructions1Click(TObject* Sender);
    void MoreGames1Click(TObject* Sender);
    void Tunes1Click(TObject* Sender);

    // Own fields, zero until FormShow. The bitmaps are made once by FormShow and
    // live as long as the window.
    std::unique_ptr<TBitmap> BoardBitmap;                // 8 x SquareSize on each side
    std::array<std::unique_ptr<TBitmap>, 5> PieceBitmaps;  // by piece code; entry 0 is never drawn
    int32_t GameResult = 0;      // the result after the latest move; 0 after a new game
    bool PieceSelected = false;  // the user has a piece selected
    int32_t SelectedCol = 0;     // the square drawn as selected; -1, -1 when none
    int32_t SelectedRow = 0;
    TMove LastMove{};            // drawn in LastMoveColor; all -1 when none
    TGamePosition CurrentPosition{};
    TPositionHistory History{};
    TSearchContext SearchContext;
    bool SearchRunning = false;  // true while the computer's turn waits for its search

private:
    bool ComputerPlays(int32_t side) const;
    bool IsOwnPiece(int32_t col, int32_t row) const;
};

// The one main window, from its creation until the program ends.
extern TMainForm* MainForm;
