#pragma once
// Handling the offered piece as geometry: where the cells sit, which cell a
// point lands on, the finger offset and the tap zone of a pair, the pair's
// orientation and its quarter turns, and whether a released piece lands or
// goes back.
#include <array>
#include <optional>
#include <vector>

#include "modes/merge_seven/merge_seven_offer.hpp"
#include "modes/merge_seven/merge_seven_rules.hpp"

namespace merge_seven {

// A world point.
struct Point {
    float x = 0.0f;
    float y = 0.0f;
    constexpr bool operator==(const Point&) const = default;
};

// Board geometry: the top-left cell's centre, the pitch and the cell scale.
inline constexpr float kStartX = -3.46f;
inline constexpr float kStartY = 1.97f;
inline constexpr float kDelta = 1.74f;
inline constexpr float kCellScale = 0.8f;
// A point lands on a cell within this share of the pitch, in x and in y.
inline constexpr float kNearShare = 0.4f;

// Piece handling.
inline constexpr float kFingerDelta = 2.0f;       // a held piece floats this far above the finger
inline constexpr float kMoveDelta = 1.0f;         // a pair becomes a drag this far from the press
inline constexpr Point kDragLayer{0.0f, -6.45f};  // origin of the layer the copies move in
inline constexpr float kRotateDegreesPerFrame = 2.0f;  // the turn indicator, clockwise

// Timings of piece handling, in seconds.
inline constexpr float kSinglePickUp = 0.1f;  // the single copy jumping above the finger
inline constexpr float kPairPickUp = 0.3f;    // the pair copy following the finger
inline constexpr float kTapReturn = 0.2f;     // a wiggled pair going back before it turns
inline constexpr float kReturn = 0.3f;        // a piece that did not land going back
inline constexpr float kTurnHalf = 0.15f;     // a pair tile shrinking, then growing, in a turn
inline constexpr float kCutShrink = 0.2f;     // a cut tile shrinking away

// Centre of a cell.
Point CellCentre(Cell c);
// The cell a point lands on: the first (columns outer, rows inner) whose
// centre is at most 0.4 × pitch away in x and in y; nothing off the board.
std::optional<Cell> GetNearObject(Point p);

// Where a held single tile, or a picked-up pair, floats for a finger point.
inline Point HeldPoint(Point finger) { return {finger.x, finger.y + kFingerDelta}; }
// Whether the finger is still within the tap zone of its press point.
bool InTapZone(Point down, Point finger);
// Where the pair copy sits while the finger is in the tap zone: the holder
// moved by the finger's way from the press point.
inline Point TapZonePoint(Point holder, Point down, Point finger) {
    return {holder.x + finger.x - down.x, holder.y + finger.y - down.y};
}

// The four places of a pair tile inside its holder: left, top, right, bottom.
inline constexpr std::array<Point, 4> kRotPos{
    {{-0.8f, 0.0f}, {0.0f, 0.8f}, {0.8f, 0.0f}, {0.0f, -0.8f}}};

// A pair's orientation: the place of child 0; child 1 sits opposite.
struct PairPose {
    int first = 0;  // index into kRotPos; 0 = lying with child 0 on the left
    constexpr bool operator==(const PairPose&) const = default;
};
// The pose of every new pair, and of the holder again after a pair has landed.
inline constexpr PairPose kLying{0};
// The place index of child 0 or 1.
inline int PlaceOf(PairPose pose, int child) { return (pose.first + 2 * child) % 4; }
// Local offset of child 0 or 1 inside the holder.
inline Point TileOffset(PairPose pose, int child) {
    return kRotPos[static_cast<std::size_t>(PlaceOf(pose, child))];
}
// A quarter turn clockwise (one tap): left → top → right → bottom → left.
inline PairPose Turned(PairPose pose) { return {(pose.first + 1) % 4}; }
// How many taps turn `from` into `to`.
inline int TurnsBetween(PairPose from, PairPose to) { return (to.first - from.first + 4) % 4; }
// The cell of child 1 when child 0 lies on `first`, in the pose.
Cell SecondCell(Cell first, PairPose pose);

// Where a piece lands: the cells receiving child 0 and, for a pair, child 1.
struct Drop {
    Cell first;
    std::optional<Cell> second;
    constexpr bool operator==(const Drop&) const = default;
};

// A single tile released with its copy at `tile`: the empty cell it lands
// on, or nothing (off the board or on a number), when it goes back.
std::optional<Drop> LandSingle(const Numbers& board, Point tile);
// A pair released with its copy at `copy` in `pose`: both tiles must be over
// empty cells; otherwise nothing, and the pair goes back unturned.
std::optional<Drop> LandPair(const Numbers& board, Point copy, PairPose pose);

// Where a held piece's finger must let go for child 0 to land on `first`
// (the copy having caught up with the finger): the point the copy needs,
// less the finger offset.
Point FingerPointFor(Cell first, Form form, PairPose pose = kLying);

// Every drop of the waiting piece, columns outer, rows inner, and for a pair
// each pose in turn order. `poses` receives the pose of every pair drop.
std::vector<Drop> LegalDrops(const Numbers& board, Form form,
                             std::vector<PairPose>* poses = nullptr);

// The cell the scissors cut for a press at `p`: a cell with a number, or
// nothing (the scissors stay in hand).
std::optional<Cell> CutTarget(const Numbers& board, Point p);
// The board after the cut of `cell`.
Numbers Cut(Numbers board, Cell cell);

}  // namespace merge_seven
