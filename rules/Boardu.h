#pragma once
// Building, scoring and scanning positions. Every scan puts pairs of squares to the
// legality tests in a fixed order (from-column, from-row, to-column, to-row, ascending),
// skipping only pairs that can never pass; nothing is kept between calls and nothing
// is allocated.

#include "GameTypes.h"

// What a man adds to its side's total by the row it stands on, and what a king adds.
inline constexpr std::array<int32_t, BoardSize> WhiteManValue = {5, 4, 4, 3, 3, 2, 2, 1};  // (8 - row) / 2 + 1
inline constexpr std::array<int32_t, BoardSize> BlackManValue = {1, 1, 2, 2, 3, 3, 4, 4};  // row / 2 + 1
inline constexpr int32_t KingValue = 6;

// Every square becomes Empty.
void ClearBoard(std::array<int32_t, 64>& board);

// The whole record becomes the start position: 12 men a side, Black to move.
void SetUpNewGame(TGamePosition& position);

// White's material-and-advancement total minus Black's, counted afresh; also stored in Score.
int32_t ComputeMaterialScore(TGamePosition& position);

// The material score seen from the side to move; also stored in Score.
int32_t EvaluateForSideToMove(TGamePosition& position);

// The side to move has at least one legal move.
bool HasAnyLegalMove(const TGamePosition& position);

// The side to move has a capture hop, whatever MustCapture holds; during a
// multi-jump only the jumping piece counts.
bool HasAnyCapture(const TGamePosition& position);

// The number of legal moves plus one (never 0).
int32_t CountLegalMoves(const TGamePosition& position);

// PlayOn, WhiteWins or BlackWins. A side to move without a legal move has lost.
int32_t GetGameResult(const TGamePosition& position);
