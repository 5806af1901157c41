/*
 * Turns a drop or a rescan into a finished timeline of merges, points and times, without waiting
 * for any animation. ResolveLanding checks the drop, writes the piece onto a copy of the board and
 * hands it to Cascade, which searches, merges and advances its own board and clock until no group
 * follows or sevens blast. ResolveDrop adds the next offer to that result, and ResolveRescan runs
 * the same machinery over the whole board. Cascade's results must be read in order, because
 * TakeMerges empties its list.
 */
#include "modes/merge_seven/merge_seven_move.hpp"

#include <algorithm>

namespace merge_seven {

namespace {

// Indexes without a bounds check, so the cell must already be known to be on the board; NumberAt
// is the checked way to read.
int& At(Numbers& board, Cell c) {
    return board[static_cast<std::size_t>(c.i)][static_cast<std::size_t>(c.j)];
}

// Plays a cascade forward on a board value, keeping the clock of the
// animation: a search is instant, a merge takes its layers of slides and
// the next search follows kScanDelay after the arrival.
class Cascade {
  public:
    Cascade(const Numbers& board, bool crazyTime) : board_(board), crazy_(crazyTime) {}

    const Numbers& Board() const { return board_; }
    float Clock() const { return clock_; }
    int Merges() const { return rises_; }
    // The merges so far, handed over once the cascade is done.
    std::vector<Merge> TakeMerges() { return std::move(merges_); }
    // The pointer goes into merges_, so it must be used before TakeMerges moves the list away.
    const Merge* LastBlast() const {
        for (auto it = merges_.rbegin(); it != merges_.rend(); ++it) {
            if (it->blast) return &*it;
        }
        return nullptr;
    }

    // A single landing or a cascade step from `cell`; true when it ended in a blast.
    bool ScanWithNoFreash(Cell cell) {
        const auto group = FindGroup(board_, cell);
        // An empty or unmatched cell gives a group of one, which ends the recursion here. It
        // cannot run forever, since each merge leaves at least two tiles fewer.
        if (static_cast<int>(group.size()) < kMinGroup) return false;
        Merge& m = Begin(group, true);
        if (m.number >= kTopNumber) {
            BlastArea(m);
            return true;
        }
        Rise(m, m.number + 1);
        // The risen number stays in the root cell, so the next search starts from that same cell.
        return ScanWithNoFreash(cell);
    }

    // A landed pair: the smaller number goes first.
    bool ChooseOneStartScan(Cell first, Cell second) {
        if (NumberAt(board_, second) < NumberAt(board_, first)) std::swap(first, second);
        return TwoChessScan(first, second);
    }

    // The rescan after a refresh: the first group walking the board merges,
    // until none is left. A blast goes on with the rescan after its clear.
    void ScanWithFreash() {
        for (;;) {
            const auto group = FindFirstGroup(board_);
            if (group.empty()) return;
            Merge& m = Begin(group, true);
            if (m.number >= kTopNumber) {
                BlastArea(m);
                // BlastArea leaves the clock alone, so it is advanced here: the next search comes
                // 0.4 + 0.2 = 0.6 s after the arrival.
                clock_ = m.Arrival() + kBlastClear + kRescanAfterBlast;
                rises_ = 0;  // the blast timer starts the merge sounds over
            } else {
                Rise(m, m.number + 1);
            }
        }
    }

  private:
    bool TwoChessScan(Cell first, Cell second) {
        const auto group = FindGroup(board_, first);
        // With no group at the first cell, only the second is followed from here on; the first is
        // not searched again.
        if (static_cast<int>(group.size()) < kMinGroup) return ScanWithNoFreash(second);
        Merge& m = Begin(group, false);
        Rise(m, std::min(m.number + 1, kTopNumber));
        const int c = NumberAt(board_, first);
        const int d = NumberAt(board_, second);
        // An empty second cell was swallowed by the first one's group, so a single chain remains.
        // If both cells now show the same number, the second becomes the root: a pair of 3 and 4
        // whose threes merge shows 4 and 4, and the next group gathers on the second cell.
        // Otherwise the two are ordered again by number.
        if (d == 0) return ScanWithNoFreash(first);
        if (c == d && c == kTopNumber) return ScanWithNoFreash(second);
        if (c == d) return ChooseOneStartScan(second, first);
        return ChooseOneStartScan(first, second);
    }

    // The slides of a group start: every cell but the root is empty at once.
    Merge& Begin(const std::vector<Cell>& group, bool linear) {
        Merge m;
        m.start = clock_;
        m.group = group;
        m.steps = LayerSteps(group);
        m.layers = LayerCount(m.steps);
        m.number = NumberAt(board_, group.front());
        m.slides = PlanSlides(group, m.steps, m.number);
        m.linear = linear;
        // Starts at 1 to leave the root's number standing. BlastArea also relies on these zeros,
        // so that the group's own sevens are not counted among the cleared cells.
        for (std::size_t k = 1; k < group.size(); ++k) At(board_, group[k]) = 0;
        m.emptied = board_;
        merges_.push_back(std::move(m));
        return merges_.back();
    }

    // Finishes a merge that does not blast and sets the time of the next search. With layers = 3
    // and a start at 0, the arrival is at 0.45 s and the next search at 0.55 s. The counter grows
    // after use, so the first merge gets clip 2 and the second clip 3.
    void Rise(Merge& m, int to) {
        m.risesTo = to;
        m.points = MergePoints(static_cast<int>(m.group.size()), m.number, crazy_);
        m.clip = MergeClip(rises_++);
        At(board_, m.group.front()) = to;
        m.after = board_;
        clock_ = m.Arrival() + kScanDelay;
    }

    // Finishes a merge of sevens by clearing the 3 × 3 area around the root. The merge's own
    // points, risesTo and clip keep their defaults, as the award is held in the blast.
    void BlastArea(Merge& m) {
        Blast b;
        const Cell root = m.group.front();
        b.mergePoints = MergePoints(static_cast<int>(m.group.size()), m.number, crazy_);
        for (int i = root.i - 1; i <= root.i + 1; ++i) {
            for (int j = root.j - 1; j <= root.j + 1; ++j) {
                const Cell c{i, j};
                // Cells past the edge read as empty, so this test also keeps At within the board.
                // The root is skipped because its seven is already paid for in mergePoints.
                if (c == root || IsEmpty(board_, c)) continue;
                b.cleared.push_back(c);
                b.clearedSum += NumberAt(board_, c);
                At(board_, c) = 0;
            }
        }
        At(board_, root) = 0;
        // Three sevens beside numbers adding up to 10 give 21 + 10 = 31 points; in Crazy Time 42 +
        // 10 is doubled again to 104.
        b.points = BlastPoints(b.mergePoints, b.clearedSum, crazy_);
        b.after = board_;
        m.after = board_;
        m.blast = std::move(b);
    }

    Numbers board_;
    bool crazy_ = false;
    float clock_ = 0.0f;
    int rises_ = 0;
    std::vector<Merge> merges_;
};

int Awarded(const std::vector<Merge>& merges) {
    int points = 0;
    for (const Merge& m : merges) points += m.blast ? m.blast->points : m.points;
    return points;
}

bool Fits(const Numbers& board, const Offer& piece, const Drop& drop) {
    // OnBoard is tested separately because IsEmpty is also true for a cell off the board, and At
    // would then write outside the array.
    if (!OnBoard(drop.first) || !IsEmpty(board, drop.first)) return false;
    switch (piece.form) {
        case Form::One:
            return !drop.second && IsTileNumber(piece.numbers[0]);
        case Form::Two:
            return drop.second && OnBoard(*drop.second) && IsEmpty(board, *drop.second) &&
                   Adjacent(drop.first, *drop.second) && IsTileNumber(piece.numbers[0]) &&
                   IsTileNumber(piece.numbers[1]);
        case Form::None:
            break;
    }
    return false;
}

}  // namespace

std::optional<Move> ResolveLanding(const Numbers& board, const Offer& piece, const Drop& drop,
                                   bool crazyTime) {
    if (!Fits(board, piece, drop)) return std::nullopt;
    Move move;
    move.drop = drop;
    move.piece = piece;
    move.landed = board;
    At(move.landed, drop.first) = piece.numbers[0];
    if (drop.second) At(move.landed, *drop.second) = piece.numbers[1];

    Cascade cascade(move.landed, crazyTime);
    const bool blasted = drop.second ? cascade.ChooseOneStartScan(drop.first, *drop.second)
                                     : cascade.ScanWithNoFreash(drop.first);
    move.merges = cascade.TakeMerges();
    move.points = Awarded(move.merges);
    move.board = cascade.Board();
    move.nextOfferMax = GetMaxNumber(move.board);
    if (blasted) {
        // A blast ends the cascade at once, so the last merge is the one that blasted. Its arrival
        // is used because the cascade's clock was not moved on by the blast.
        const float arrival = move.merges.back().Arrival();
        move.ending = Ending::Blasted;
        move.endAt = arrival + kBlastClear;
        move.inputAt = arrival + kBlastTimer;
        move.crazyCheckAt = move.endAt;
        return move;
    }
    // The count is still valid after TakeMerges, as it is kept apart from the list. A landing
    // without merges leaves the clock at 0, so input returns immediately.
    move.praise = PraiseForCascade(cascade.Merges());
    move.endAt = cascade.Clock();
    move.crazyCheckAt = move.endAt;
    // Fullness is judged after the cascade: a piece that fills the last cell does not end the game
    // if its merges free others.
    if (IsOver(move.board)) {
        move.ending = Ending::GameOver;
        move.inputAt = kNever;
    } else {
        move.ending = Ending::Settled;
        move.inputAt = move.endAt;
    }
    return move;
}

std::optional<Move> ResolveDrop(const Numbers& board, const Offer& piece, const Drop& drop,
                                bool crazyTime, const Draw& draw) {
    auto move = ResolveLanding(board, piece, drop, crazyTime);
    if (move && move->ending != Ending::GameOver) {
        move->next = CreateNewChess(move->board, move->nextOfferMax, draw);
    }
    return move;
}

Rescan ResolveRescan(const Numbers& board, const Offer& waiting, bool crazyTime, const Draw& draw) {
    Cascade cascade(board, crazyTime);
    cascade.ScanWithFreash();
    Rescan rescan;
    rescan.endAt = cascade.Clock();
    rescan.inputAt = rescan.endAt;
    if (const Merge* blast = cascade.LastBlast()) {
        // When a blast is the last event, the final search comes 0.6 s after its arrival but the
        // timer needs 0.7 s, so the timer decides. Any later merge pushes the end past it.
        rescan.inputAt = std::max(rescan.inputAt, blast->Arrival() + kBlastTimer);
    }
    rescan.merges = cascade.TakeMerges();
    rescan.points = Awarded(rescan.merges);
    rescan.board = cascade.Board();
    // A waiting pair needs two adjacent empty cells on the rescanned board, while a single is kept
    // without a check. With no piece waiting, a new offer is drawn.
    rescan.keepsOffer = waiting.form == Form::One ||
                        (waiting.form == Form::Two && TwoChessConnectedAndNull(rescan.board));
    if (!rescan.keepsOffer) {
        rescan.next = CreateNewChess(rescan.board, GetMaxNumber(rescan.board), draw);
    }
    return rescan;
}

}  // namespace merge_seven
