#pragma once
// Positions the opponent tests and the benchmark share.

#include "Boardu.h"
#include "PositionBuilder.h"

inline TGamePosition StartPosition() {
    TGamePosition p{};
    SetUpNewGame(p);
    return p;
}

// Men only, Black to move, no capture.
inline TGamePosition MenMiddlegame() {
    return MakePosition({{0, 0, BlackMan}, {4, 0, BlackMan}, {1, 1, BlackMan}, {3, 1, BlackMan},
                         {7, 1, BlackMan}, {2, 2, BlackMan}, {6, 2, BlackMan}, {1, 3, BlackMan},
                         {5, 3, BlackMan}, {4, 4, WhiteMan}, {3, 5, WhiteMan}, {7, 5, WhiteMan},
                         {0, 6, WhiteMan}, {2, 6, WhiteMan}, {4, 6, WhiteMan}, {6, 6, WhiteMan},
                         {1, 7, WhiteMan}, {5, 7, WhiteMan}},
                        Black);
}

// Two kings a side, White to move, no capture.
inline TGamePosition KingsMiddlegame() {
    return MakePosition({{2, 4, WhiteKing}, {5, 5, WhiteKing}, {1, 5, WhiteMan}, {6, 6, WhiteMan},
                         {3, 7, WhiteMan}, {7, 5, WhiteMan}, {6, 0, BlackKing}, {0, 4, BlackKing},
                         {0, 2, BlackMan}, {5, 1, BlackMan}, {4, 2, BlackMan}, {7, 3, BlackMan},
                         {3, 1, BlackMan}},
                        White);
}

// White must capture, and either capture goes on to a second hop.
inline TGamePosition DoubleJumpMiddlegame() {
    return MakePosition({{0, 0, BlackMan}, {4, 0, BlackMan}, {1, 1, BlackMan}, {5, 1, BlackMan},
                         {7, 1, BlackMan}, {6, 2, BlackMan}, {3, 3, BlackMan}, {3, 5, BlackMan},
                         {7, 3, BlackMan}, {2, 6, WhiteMan}, {0, 6, WhiteMan}, {5, 5, WhiteMan},
                         {4, 6, WhiteMan}, {6, 6, WhiteMan}, {1, 7, WhiteMan}, {3, 7, WhiteMan},
                         {7, 7, WhiteMan}},
                        White);
}

// The sample positions by number: 0 start, 1 men, 2 kings, 3 double jump.
inline TGamePosition SamplePosition(int32_t which) {
    switch (which) {
        case 1: return MenMiddlegame();
        case 2: return KingsMiddlegame();
        case 3: return DoubleJumpMiddlegame();
        default: return StartPosition();
    }
}
