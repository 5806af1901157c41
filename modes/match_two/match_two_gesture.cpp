/*
 * Follows one gesture and decides which neighbour the pressed tile merges into, reporting changes
 * of look as a GestureStep instead of touching tiles itself. Press resets the tracker and lights
 * the first tile, Drag moves the candidate, and Release checks the candidate and ends the gesture.
 * Highlights and sparkles are kept in separate lists because a tile can lose its sparkle and stay
 * highlighted.
 */
#include "modes/match_two/match_two_gesture.hpp"

#include <algorithm>

namespace match_two {

namespace {

bool Contains(const std::vector<Cell>& cells, Cell c) {
    return std::find(cells.begin(), cells.end(), c) != cells.end();
}

bool Erase(std::vector<Cell>& cells, Cell c) { return std::erase(cells, c) > 0; }

}  // namespace

void CandidateTracker::Highlight(Cell c, GestureStep& step) {
    if (!Contains(highlighted_, c)) highlighted_.push_back(c);
    if (!Contains(sparkles_, c)) sparkles_.push_back(c);
    step.clickEffect.push_back(c);
}

void CandidateTracker::Unhighlight(Cell c, GestureStep& step) {
    // Both lists are erased before the test; a single || condition would stop at the first hit and
    // leave the sparkle listed.
    const bool lit = Erase(highlighted_, c);
    const bool sparkling = Erase(sparkles_, c);
    if (lit || sparkling) step.unhighlight.push_back(c);
}

void CandidateTracker::RecycleSparkle(Cell c, GestureStep& step) {
    if (Erase(sparkles_, c)) step.recycleSparkle.push_back(c);
}

void CandidateTracker::UnhighlightOthers(Cell keep, std::optional<Cell> also, GestureStep& step) {
    // A copy, because Unhighlight erases from highlighted_ during the loop.
    const std::vector<Cell> lit = highlighted_;
    for (Cell c : lit) {
        if (c != keep && c != also) Unhighlight(c, step);
    }
}

GestureStep CandidateTracker::Press(std::optional<Cell> at) {
    Cancel();
    GestureStep step;
    if (!at || !OnBoard(*at)) return step;
    first_ = at;
    Highlight(*at, step);
    return step;
}

GestureStep CandidateTracker::Drag(const Numbers& board, std::optional<Cell> at) {
    GestureStep step;
    if (!first_) return step;
    // Leaving the tiles clears only drag_. The candidate stays, so a release off the board can
    // still merge into it.
    drag_ = at && OnBoard(*at) ? at : std::nullopt;
    if (!drag_) return step;
    const Cell over = *drag_;
    if (over == *first_) {
        // Back on the pressed tile: the choice is undone.
        checkTwoChess_ = false;
        drag_.reset();
        candidate_.reset();
        UnhighlightOthers(*first_, std::nullopt, step);
        return step;
    }
    if (CanAdd(board, *first_, over)) {
        if (candidate_ && *candidate_ != over) Unhighlight(*candidate_, step);
        candidate_ = over;
        // Moving from one target to another adds no click, but returning to the pressed tile
        // resets the flag, so the next target clicks again.
        if (!checkTwoChess_) {
            checkTwoChess_ = true;
            ++step.extraClicks;
        }
        // A target that already sparkles is already shown, so a finger resting on it does not
        // restart the effect.
        if (Contains(sparkles_, over)) return step;
        Highlight(over, step);
        RecycleSparkle(*first_, step);
        UnhighlightOthers(*first_, over, step);
        return step;
    }
    // Off the target: the candidate stays chosen, only its sparkle goes.
    if (candidate_) RecycleSparkle(*candidate_, step);
    UnhighlightOthers(*first_, candidate_, step);
    return step;
}

std::optional<MergeChoice> CandidateTracker::Release(const Numbers& board) {
    std::optional<MergeChoice> merge;
    // Checked again with the board given at release, which may differ from the one seen while
    // dragging.
    if (first_ && candidate_ && CanAdd(board, *first_, *candidate_)) {
        merge = MergeChoice{*first_, *candidate_};
    }
    Cancel();
    return merge;
}

std::optional<MergeChoice> ResolveGesture(const Numbers& board, std::optional<Cell> pressed,
                                          const std::vector<std::optional<Cell>>& path) {
    CandidateTracker tracker;
    tracker.Press(pressed);
    for (const auto& at : path) tracker.Drag(board, at);
    return tracker.Release(board);
}

}  // namespace match_two
