#pragma once
// The computer opponent: a full-width negamax search and the root move choice.
//
// Depends on the rules only. The three things the search needs from the window go
// through seams that the main window binds:
//   - the message pump, called at every node with fewer than two turns left
//     (BindMessagePump; does nothing until bound);
//   - the difficulty slider, read afresh right before each root move that is searched
//     (BindDifficulty; DefaultDifficulty until bound);
//   - the progress bar, passed to FindBestMove as a TProgressReport.
// Everything runs on one thread; one search at a time per context.

#include <cstdint>

#include "GameTypes.h"

inline constexpr int32_t WinScore = 65536;          // the side to move has won
inline constexpr int32_t ScoreBound = 2000000000;   // the window; -ScoreBound after a stop
inline constexpr int32_t MaxTiedMoves = 60;         // room in the list of equally good moves
inline constexpr int32_t DefaultDifficulty = 3;     // while no difficulty source is bound

// Shared by the window and the search. StopRequested is read by NegamaxSearch on
// entry to every node and after each move it makes; once it is set the search
// enters no further node. Root is FindBestMove's copy of the position to move from.
struct TSearchContext {
    bool StopRequested = false;
    TGamePosition Root{};
};

// The progress bar (range 0..100) as FindBestMove sees it.
struct TProgressReport {
    virtual void SetPosition(int32_t position) = 0;

protected:
    ~TProgressReport() = default;
};

// Handles the window's waiting messages and returns; any handler may run inside it.
// nullptr unbinds.
using TMessagePump = void (*)();
void BindMessagePump(TMessagePump pump);
// Calls the bound pump, if any.
void PumpMessages();

// Yields the difficulty (1..12), the number of turns searched below each root move.
// nullptr unbinds.
using TDifficultySource = int32_t (*)();
void BindDifficulty(TDifficultySource source);
// The bound source's answer, or DefaultDifficulty.
int32_t CurrentDifficulty();

// The value of the position for its side to move, looking depth turns ahead: its
// static score at depth 0, +-WinScore when the game is over, else the best of its
// children's values. A hop after which the same piece must capture again is searched
// at the same depth and taken without negation. Returns -ScoreBound at once when
// StopRequested is set on entry. Every call passes the full window
// (alpha -ScoreBound, beta +ScoreBound). The position must be one the rules produce
// (its MustCapture as HasAnyCapture finds it); the search runs over a bit board of it
// (BitBoard.h) and visits the tree that the rules' own scans and moves span.
int32_t NegamaxSearch(TSearchContext& context, int32_t depth, int32_t alpha, int32_t beta,
                      TGamePosition position);

// The move to play for the side to move: every legal move in scan order (from-column,
// from-row, to-column, to-row ascending), a move that ends the game scored +-WinScore,
// any other searched at CurrentDifficulty(); one of the best-scored moves is drawn at
// random (SeedRandom, one draw, entry v mod count of the tied list). Sets the progress
// to 0, then handled * 100 / CountLegalMoves(Root) after each legal move, then 0.
// Never tests StopRequested. Returns NoMove when there is no legal move (the random
// generator is then left alone).
TMove FindBestMove(TSearchContext& context, TGamePosition position, TProgressReport& progress);

// Seeds the random generator with the calendar time in whole seconds (see BindClock).
void SeedRandom();

// Calls of NegamaxSearch since the last reset, the root calls included.
uint64_t SearchNodeCount();
void ResetSearchNodeCount();
