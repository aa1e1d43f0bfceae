#include "Opponentu.h"

#include <array>

#include "Boardu.h"
#include "Legalu.h"
#include "Makemoveu.h"
#include "Random.h"
#include "Targets.h"

namespace {

TMessagePump messagePump = nullptr;
TDifficultySource difficultySource = nullptr;
uint64_t nodeCount = 0;

int32_t ExpandNode(TSearchContext& context, int32_t depth, int32_t alpha, const TGamePosition& position);

// A node made by MakeMove, whose Score is the material count of its board.
inline int32_t SearchChild(TSearchContext& context, int32_t depth, const TGamePosition& position) {
    ++nodeCount;
    if (context.StopRequested) return -ScoreBound;
    if (depth < 2 && messagePump != nullptr) messagePump();
    if (depth == 0) return position.SideToMove == Black ? -position.Score : position.Score;
    return ExpandNode(context, depth, -ScoreBound, position);
}

// Steps 4 to 7 of the search, for a node with depth left.
int32_t ExpandNode(TSearchContext& context, int32_t depth, int32_t alpha, const TGamePosition& position) {
    const int32_t side = position.SideToMove;
    const int32_t result = GetGameResult(position);
    if (result == side) return WinScore;
    if (result == 3 - side) return -WinScore;

    int32_t best = alpha;
    bool searched = false;
    TGamePosition child;
    for (int32_t from = 0; from < 64; ++from) {
        if (!HoldsPieceOf(position.Board[from], side)) continue;
        const int32_t fc = from / BoardSize;
        const int32_t fr = from % BoardSize;
        const TTargets& targets = MoveTargets[from];
        for (int32_t k = 0; k < targets.Count; ++k) {
            const TMove move{fc, fr, targets.Col[k], targets.Row[k]};
            if (!IsLegalMove(position, move)) continue;
            child = position;
            MakeMove(child, move);
            if (context.StopRequested) continue;
            searched = true;
            const int32_t v = child.SideToMove == side ? SearchChild(context, depth, child)
                                                       : -SearchChild(context, depth - 1, child);
            if (v > best) best = v;
        }
    }
    if (searched) return best;
    TGamePosition own = position;
    return EvaluateForSideToMove(own);
}

}  // namespace

void BindMessagePump(TMessagePump pump) { messagePump = pump; }

void PumpMessages() {
    if (messagePump != nullptr) messagePump();
}

void BindDifficulty(TDifficultySource source) { difficultySource = source; }

int32_t CurrentDifficulty() { return difficultySource != nullptr ? difficultySource() : DefaultDifficulty; }

uint64_t SearchNodeCount() { return nodeCount; }

void ResetSearchNodeCount() { nodeCount = 0; }

int32_t NegamaxSearch(TSearchContext& context, int32_t depth, int32_t alpha, int32_t /*beta*/,
                      TGamePosition position) {
    // beta is the window's upper end; no value a node meets comes near it.
    ++nodeCount;
    if (context.StopRequested) return -ScoreBound;
    if (depth < 2) PumpMessages();
    // The caller's Score may be stale or seen from either side: count afresh.
    if (depth == 0) return EvaluateForSideToMove(position);
    return ExpandNode(context, depth, alpha, position);
}

void SeedRandom() { SeedRandomGenerator(static_cast<uint32_t>(CurrentSeconds())); }

TMove FindBestMove(TSearchContext& context, TGamePosition position, TProgressReport& progress) {
    int32_t bestScore = -ScoreBound;
    std::array<TMove, MaxTiedMoves> tied{};
    int32_t tiedCount = 0;
    context.Root = position;
    const TGamePosition& root = context.Root;
    const int32_t side = root.SideToMove;
    int32_t handled = 0;
    const int32_t divisor = CountLegalMoves(root);
    progress.SetPosition(0);

    // The targets of each from-square in ascending (to-column, to-row) order: the
    // order of the full 64 x 64 scan, less pairs that are never legal.
    for (int32_t from = 0; from < 64; ++from) {
        if (!HoldsPieceOf(root.Board[from], side)) continue;
        const TTargets& targets = MoveTargets[from];
        for (int32_t k = 0; k < targets.Count; ++k) {
            const TMove move{from / BoardSize, from % BoardSize, targets.Col[k], targets.Row[k]};
            if (!IsLegalMove(root, move)) continue;
            TGamePosition child = root;
            MakeMove(child, move);
            const int32_t result = GetGameResult(child);
            int32_t score;
            if (result != PlayOn) {
                score = result == side ? WinScore : -WinScore;
            } else {
                const int32_t depth = CurrentDifficulty();
                if (child.SideToMove != side)
                    score = -NegamaxSearch(context, depth, -ScoreBound, ScoreBound, child);
                else
                    score = NegamaxSearch(context, depth, -ScoreBound, ScoreBound, child);
            }
            if (score == bestScore) {
                // At most 48 legal moves in any position the rules produce.
                if (tiedCount < MaxTiedMoves) tied[tiedCount++] = move;
            } else if (score > bestScore) {
                bestScore = score;
                tied[0] = move;
                tiedCount = 1;
            }
            ++handled;
            progress.SetPosition(handled * 100 / divisor);
        }
    }
    progress.SetPosition(0);
    if (tiedCount == 0) return NoMove;
    SeedRandom();
    return tied[DrawRandom() % tiedCount];
}
