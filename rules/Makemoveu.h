#pragma once
// Making a move: one step, or one hop of a capture, applied in place.

#include "GameTypes.h"
#include "Historyu.h"

// Applies a move that IsLegalMove accepted for this same position: moves and crowns
// the piece, removes a jumped piece, keeps the turn while the same piece must capture
// again (JumpCol/JumpRow then hold its square), and recounts Score and MustCapture.
// Any other move is a caller error.
void MakeMove(TGamePosition& position, TMove move);

// The game's one history, which PlayMoveAndRecord records into. The main window
// binds its own history at construction; nullptr unbinds.
void BindGameHistory(TPositionHistory* history);

// MakeMove, then the new position appended to the bound game history (if any).
void PlayMoveAndRecord(TGamePosition& position, TMove move);
