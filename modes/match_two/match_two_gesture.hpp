#pragma once
// The candidate while the finger wanders: which neighbour a release merges
// into, and which tiles show the press highlight and its sparkle on the way.
// One value per gesture: a press starts from nothing, and a release ends the
// gesture, so no candidate outlives the gesture that chose it.
#include <optional>
#include <vector>

#include "modes/match_two/match_two_rules.hpp"

namespace match_two {

// Seconds a highlighted tile takes to shrink; its scale then.
inline constexpr float kHighlightShrink = 0.1f;
inline constexpr float kHighlightScale = 0.8f;

// What the controller shows for one touch step, in this order.
struct GestureStep {
    // Cells that lose the highlight: shrink stopped, sparkle recycled, scale
    // 1, own picture back.
    std::vector<Cell> unhighlight;
    // Cells whose sparkle is recycled; they keep the highlight picture and scale.
    std::vector<Cell> recycleSparkle;
    // Cells that get the highlight (ClickEffect: sparkle, picture, click
    // clip 0) and shrink to kHighlightScale over kHighlightShrink.
    std::vector<Cell> clickEffect;
    // Extra plays of click clip 0: the first merge target of a gesture.
    int extraClicks = 0;
};

// One gesture of normal play (no tool armed), from press to release.
class CandidateTracker {
  public:
    // A press on a tile, or on no tile. Whatever an earlier gesture left is
    // dropped first.
    GestureStep Press(std::optional<Cell> at);
    // The finger is over `at` (or over no tile).
    GestureStep Drag(const Numbers& board, std::optional<Cell> at);
    // The finger is lifted: the merge to make, if any. Every tile gets its
    // normal look back and the gesture ends.
    std::optional<MergeChoice> Release(const Numbers& board);
    // Ends the gesture without a move (e.g. when the board is taken away).
    void Cancel() { *this = CandidateTracker{}; }

    // The pressed tile (_firstChess).
    const std::optional<Cell>& first() const { return first_; }
    // The tile under the finger at the last drag step (_dragChess).
    const std::optional<Cell>& drag() const { return drag_; }
    // The neighbour chosen as merge target (_candidateChess).
    const std::optional<Cell>& candidate() const { return candidate_; }
    // Tiles that show the highlight picture, in the order they got it.
    const std::vector<Cell>& highlighted() const { return highlighted_; }
    // Tiles with a sparkle on them.
    const std::vector<Cell>& sparkles() const { return sparkles_; }

  private:
    void Highlight(Cell c, GestureStep& step);
    void Unhighlight(Cell c, GestureStep& step);
    void RecycleSparkle(Cell c, GestureStep& step);
    // Every highlighted tile but `keep` and `also` loses the highlight.
    void UnhighlightOthers(Cell keep, std::optional<Cell> also, GestureStep& step);

    std::optional<Cell> first_;
    std::optional<Cell> drag_;
    std::optional<Cell> candidate_;
    bool checkTwoChess_ = false;
    std::vector<Cell> highlighted_;
    std::vector<Cell> sparkles_;
};

// The merge of a whole gesture: press on `pressed`, pass over `path` (a
// std::nullopt entry is a point off every tile), release.
std::optional<MergeChoice> ResolveGesture(const Numbers& board, std::optional<Cell> pressed,
                                          const std::vector<std::optional<Cell>>& path);

}  // namespace match_two
