#include "Opponentu.h"

#include <algorithm>
#include <array>

#include "BitBoard.h"
#include "Boardu.h"
#include "Legalu.h"
#include "Makemoveu.h"
#include "Random.h"
#include "Targets.h"

namespace {

void NoPump() {}

// Never null, so that a node pumps with one call and no test.
TMessagePump messagePump = NoPump;
TDifficultySource difficultySource = nullptr;
uint64_t nodeCount = 0;

using namespace bitboard;

template <int32_t Side>
int32_t Search(TSearchContext& context, int32_t depth, int32_t alpha, const TBitBoard& board);

// A child with no depth left, entered in place as Search would enter it (counted, the
// flag tested, the pump called), its value known beforehand.
inline int32_t Leaf(TSearchContext& context, int32_t score) {
    ++nodeCount;
    if (context.StopRequested) return -ScoreBound;
    messagePump();
    return score;
}

// The children of a node in scan order: a child whose mover must capture again is
// searched at the same depth and taken as it is, any other one turn less deep and
// negated. At the frontier (depth 1) a child whose turn has passed is a leaf, valued in
// place. With no child searched (after a stop) the node is worth its own score.
template <int32_t Side, bool Captures, bool Frontier>
int32_t SearchChildren(TSearchContext& context, int32_t depth, int32_t alpha, const TBitBoard& board,
                       const TMoveSets& moves) {
    int32_t best = alpha;
    bool searched = false;
    ForEachMove<Captures>(moves, [&](const TBitMove& move) {
        // A stop skips every child still to come; making them would change nothing.
        if (context.StopRequested) return false;
        searched = true;
        const TBitBoard child = Play<Side, Captures>(board, move);
        int32_t v;
        if (Captures && child.Jumper != 0)
            v = Search<Side>(context, depth, -ScoreBound, child);
        else if constexpr (Frontier)
            v = -Leaf(context, ScoreFor<Other(Side)>(child));
        else
            v = -Search<Other(Side)>(context, depth - 1, -ScoreBound, child);
        if (v > best) best = v;
        return true;
    });
    return searched ? best : ScoreFor<Side>(board);
}

// The children of a frontier node (depth 1) whose moves are steps: all of them leaves.
// The leaves are entered one by one, each counted and pumped after the flag is tested
// before its search (its own test on entry would come right after, with nothing in
// between, and find the same). Their best value does not depend on the order, so it
// comes from the move sets at once; only after a stop are the leaves entered so far
// valued one by one.
template <int32_t Side>
int32_t SearchLeafSteps(TSearchContext& context, int32_t alpha, const TBitBoard& board, const TMoveSets& steps) {
    const int32_t count = MoveCount(steps);
    int32_t entered = 0;
    for (; entered < count && !context.StopRequested; ++entered) {
        ++nodeCount;
        messagePump();
    }
    const int32_t score = ScoreFor<Side>(board);
    if (entered == count) return std::max(alpha, score + BestStepGain<Side>(board, steps));
    if (entered == 0) return score;
    int32_t best = alpha;
    int32_t valued = 0;
    ForEachMove<false>(steps, [&](const TBitMove& move) {
        best = std::max(best, score + Gain<Side, false>(board, move));
        return ++valued < entered;
    });
    return best;
}

// One node of NegamaxSearch over the bit board: counted, then the stop flag, the pump
// near the leaves, the score at depth 0, the end of the game, the children.
template <int32_t Side>
int32_t Search(TSearchContext& context, int32_t depth, int32_t alpha, const TBitBoard& board) {
    ++nodeCount;
    if (context.StopRequested) return -ScoreBound;
    if (depth < 2) messagePump();
    if (depth == 0) return ScoreFor<Side>(board);
    const TMoveSets moves = LegalMoves<Side>(board);
    if (moves.Movers() == 0) return -WinScore;          // no legal move: lost
    if (Own<Other(Side)>(board) == 0) return WinScore;  // the other side has no piece left
    if (depth == 1)
        return moves.Captures ? SearchChildren<Side, true, true>(context, depth, alpha, board, moves)
                              : SearchLeafSteps<Side>(context, alpha, board, moves);
    return moves.Captures ? SearchChildren<Side, true, false>(context, depth, alpha, board, moves)
                          : SearchChildren<Side, false, false>(context, depth, alpha, board, moves);
}

}  // namespace

void BindMessagePump(TMessagePump pump) { messagePump = pump != nullptr ? pump : NoPump; }

void PumpMessages() { messagePump(); }

void BindDifficulty(TDifficultySource source) { difficultySource = source; }

int32_t CurrentDifficulty() { return difficultySource != nullptr ? difficultySource() : DefaultDifficulty; }

uint64_t SearchNodeCount() { return nodeCount; }

void ResetSearchNodeCount() { nodeCount = 0; }

int32_t NegamaxSearch(TSearchContext& context, int32_t depth, int32_t alpha, int32_t /*beta*/,
                      TGamePosition position) {
    // beta is the window's upper end; no value a node meets comes near it.
    const TBitBoard board = ToBitBoard(position);
    return position.SideToMove == White ? Search<White>(context, depth, alpha, board)
                                        : Search<Black>(context, depth, alpha, board);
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

    // The candidates in scan order are the order of the full 64 x 64 scan, less pairs
    // that are never legal.
    ScanCandidates(root, MoveTargets, [&](TMove move) {
        if (!IsLegalMove(root, move)) return false;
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
        return false;
    });
    progress.SetPosition(0);
    if (tiedCount == 0) return NoMove;
    SeedRandom();
    return tied[DrawRandom() % tiedCount];
}
