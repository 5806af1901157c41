#pragma once
// An Add Three swipe as a value: the five lines in their order, every slide
// and merge (all start together and take kSlide), the points, the new tile on
// a random empty cell, the next announcement and the game-over test. The
// controller plays it back; nothing here touches a scene.
#include <optional>
#include <vector>

#include "modes/add_three/add_three_rules.hpp"

namespace add_three {

// The direction of a move. The horizontal names are the reverse of the
// swipe: a swipe to the right is `Left` and moves the tiles to the right.
enum class MoveDir { Up = 0, Down = 1, Left = 2, Right = 3, None = 4 };
// The four directions in their enumeration order.
inline constexpr std::array<MoveDir, 4> kDirections{MoveDir::Up, MoveDir::Down, MoveDir::Left,
                                                    MoveDir::Right};

// One line of five cells, index 0 at the front (the side the tiles move to).
using Line = std::array<Cell, kSize>;
// The five lines of a direction, in the order they are processed; empty
// lines (all cells {0, 0}) for None.
std::array<Line, kSize> Lines(MoveDir dir);

// One slide or merge, in the order it was started. A slide carries `first`
// to `target`; a merge carries `first` (nearer the front) and `second` onto
// `target`, where their sum lands.
struct Step {
    bool merge = false;
    Cell first;
    Cell second;  // merges only
    Cell target;
    bool firstMoves = true;  // false when a merge's first tile already sits on the target
    int firstNumber = 0;
    int secondNumber = 0;  // merges only
    int result = 0;        // the number the target shows once the step lands
    int points = 0;        // the merge's points (×2 in Crazy Time); 0 for slides and 1 + 2
    constexpr bool operator==(const Step&) const = default;
};

// One line's slides and merges, by positions along the line (0 = front).
struct LineStep {
    bool merge = false;
    int first = 0;
    int second = 0;  // merges only
    int target = 0;
    constexpr bool operator==(const LineStep&) const = default;
};
// The front-first rule over one line of numbers (index 0 at the front): each
// tile merges at most once, the pair nearest the front first. `line` becomes
// the line after the swipe.
std::vector<LineStep> MoveLine(std::array<int, kSize>& line);

// The slides and merges of a swipe, without the new tile.
struct Slid {
    std::vector<Step> steps;     // in start order; each target once
    std::vector<int> scoreList;  // points of the scoring merges, in order
    int points = 0;              // their sum
    Numbers board{};             // once every step has landed
};
Slid SlideBoard(const Numbers& board, MoveDir dir, bool crazyTime);

// Whether a swipe in this direction moves anything.
bool Moves(const Numbers& board, MoveDir dir);
// The directions that move anything, in enumeration order.
std::vector<MoveDir> LegalMoves(const Numbers& board);

// A whole swipe. When nothing moves, nothing else happens and nothing is
// drawn: `moved` is false, `board` is the input and there is no new tile.
struct Move {
    MoveDir dir = MoveDir::None;
    bool moved = false;
    std::vector<Step> steps;      // all start at recognition and take kSlide
    std::vector<int> scoreList;   // points of each scoring merge, in order
    int points = 0;               // the swipe's points
    int bestMerge = 0;            // largest entry of scoreList, 0 when none (the praise)
    Numbers afterSlides{};        // the board when the steps have landed
    std::optional<Cell> newTile;  // where the announced number appears
    int newNumber = 0;            // the announced number it brings
    int nextNumber = 0;           // the new announcement (0 when nothing moved)
    Numbers board{};              // the final board, new tile included
    bool over = false;            // the check after kCheckDelay ends the game
};
// Resolves a swipe. `announced` is the number shown as next; the new tile
// takes a uniformly drawn empty cell (collected columns outer, rows inner),
// then the next announcement is drawn over the board holding the new tile.
Move ResolveMove(const Numbers& board, MoveDir dir, int announced, bool crazyTime,
                 const Draw& draw);

// The empty cells, columns outer and rows inner.
std::vector<Cell> EmptyCells(const Numbers& board);

}  // namespace add_three
