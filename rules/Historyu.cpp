/*
 * Records positions in a fixed array, with Current serving as the index of the next entry to
 * write.
 */
#include "Historyu.h"

#include <algorithm>

void ClearHistory(TPositionHistory& history) {
    history.Current = 0;
    history.Count = 0;
}

void AppendToHistory(TPositionHistory& history, TGamePosition position) {
    if (history.Current >= MaxHistory) {
        // The ranges overlap, which std::copy permits because the destination begins before the
        // source.
        std::copy(history.Positions.begin() + 1, history.Positions.end(), history.Positions.begin());
        history.Current = MaxHistory - 1;
    }
    history.Positions[history.Current] = position;
    history.Current = history.Current + 1;
    history.Count = history.Current;
}
