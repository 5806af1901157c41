/*
 * Draws one teaching card for a mode and page: a framed picture with a title, a worked example and
 * the rules in English or Chinese. TutorialPicture runs the whole layout from top to bottom, and a
 * running height called below tells each block where the previous one ended. ArtOf supplies the
 * example as plain data, and PaintBoard and its helpers turn that data into pixels. The examples
 * are written out by hand and no game rule is computed here, so a changed rule needs its boards,
 * captions and words changed together.
 */
#include "platform/desktop/art/tutorial_art.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/desktop/art/tile_art.hpp"

namespace desktop::art {

namespace {

// Landscape, as the teaching panel shows two cards one above the other.
constexpr int kW = 750, kH = 525;
constexpr Color kInk = Rgb(58, 68, 84);

// A 3 × 3 (or smaller) board of the example; 0 is an empty cell.
struct MiniBoard {
    int cols = 3;
    int rows = 3;
    // Row by row from the top left, so in a board of three columns index 4 is the middle cell
    // (column 1, row 1).
    std::vector<int> cells;
    std::vector<int> taps;  // cells with a tap ring
    std::vector<int> path;  // a traced path, in order
    // Cell indices of a drag; both must be set for the arrow to appear. In mode 4 the start is
    // only a switch, as PaintBoard moves the arrow's tail to the offered tile.
    int dragFrom = -1, dragTo = -1;
    std::vector<int> fresh;  // newly arrived tiles (a small star)
};

enum class Extra { None, Health, NextNumber, Pairs, Swipe };

struct CardArt {
    MiniBoard before;
    MiniBoard after;
    bool hasAfter = true;
    Extra extra = Extra::None;
    // A sum under the example; captionCh, when given, is its Chinese wording.
    const char* caption = "";
    // Left empty where the caption is only numbers and signs, which read the same in both
    // languages; the Chinese card then falls back to caption.
    const char* captionCh = "";
};

struct CardWords {
    const char* titleEn;
    const char* titleCh;
    const char* rulesEn;
    const char* rulesCh;
};

// [mode - 1][page - 1]
const CardWords kWords[6][2] = {
    {{"Tap to merge", "点击合成",
      "Tap a tile to add 1 to it. When three or more touching tiles show the same number, they "
      "gather on the "
      "tapped tile and merge into one tile one higher.",
      "点击方块使它的数字加 "
      "1。三个或更多相连的方块数字相同时，它们会汇聚到被点击的方块上，合成一个大 1 的数字。"},
     {"Mind your health", "注意生命值",
      "A tap that merges nothing costs one of your five health points; every chained merge gives "
      "one back. "
      "The game ends when your health runs out.",
      "没有合成的点击会消耗五点生命值中的一点；每次连锁合成会返还一点。生命值耗尽时游戏结束。"}},
    {{"Drag to double", "拖动翻倍",
      "Drag a tile onto one of its eight neighbours that shows the same number. That tile doubles, "
      "and a new "
      "tile drops into the emptied column.",
      "把一个方块拖到周围八格中数字相同的方块上，那个方块的数字翻倍，空出的一列会落下一个新方块。"},
     {"The next tile", "下一个方块",
      "The number shown as Next is the tile that drops in after your move. The game ends when no "
      "tile has a "
      "neighbour with the same number.",
      "“下一个”显示的数字就是下一步落下的方块。没有任何方块与相邻方块数字相同时，游戏结束。"}},
    {{"Swipe to add up", "滑动相加",
      "Swipe to slide the tiles towards one side. A 1 and a 2 make 3; two equal numbers of 3 or "
      "more add up. "
      "After every swipe that moves something, one new tile appears.",
      "滑动屏幕，方块会向一侧移动。1 和 2 合成 3；两个相同的 3 "
      "或更大的数字相加。每次有方块移动后，会出现一个新方块。"},
     {"What joins what", "谁能合并",
      "1 joins only 2; numbers of 3 and up join only their equal. The game ends when the board is "
      "full and no "
      "two side-by-side tiles can merge.",
      "1 只能和 2 合并；3 "
      "及以上的数字只能和相同的数字合并。棋盘填满且相邻方块都不能合并时，游戏结束。"}},
    {{"Place and merge", "放下合成",
      "Drag the offered tile or pair onto empty cells; tap a pair to turn it. Three or more "
      "touching equal "
      "numbers merge into the cell you played, one higher.",
      "把下方的方块或方块对拖到空格上，点击方块对可以旋转。三个或更多相连的相同数字会合并到你放下的"
      "格子，数字加 1。"},
     {"Sevens clear the area", "七会清除周围",
      "Numbers go up to 7. Merging sevens clears the 3 × 3 area around them and scores every "
      "number in it. "
      "The game ends when all 25 cells are full.",
      "数字最大为 7。合并 7 会清除周围 3 × 3 的区域，并计入其中所有数字的得分。25 "
      "个格子全部填满时游戏结束。"}},
    {{"Trace a ten", "连出十",
      "Trace a path through touching tiles (any of the eight around) whose numbers add up to "
      "exactly 10. The "
      "path collapses into its last tile, which becomes 10.",
      "在相连的方块中（周围八格都可以）画一条路径，数字之和正好是 "
      "10。路径会收拢到最后一个方块，它变成 10。"},
     {"Tens double up", "十以上翻倍",
      "A tile of 10 or more joins a touching tile of the same number and doubles it: 10 and 10 "
      "make 20. The "
      "game ends when no move is left.",
      "10 及以上的方块可以和相邻的相同数字合并并翻倍：10 和 10 得 20。没有可走的步时游戏结束。"}},
    {{"Chain equal numbers", "串起相同数字",
      "Draw a chain through touching equal numbers (left, right, up or down). It collapses into "
      "its last tile, "
      "which takes the largest power of two not above the sum: 2 + 2 + 2 = 6 gives 4.",
      "在相同数字的相连方块中画一条链（上下左右）。松手后链收拢到最后一个方块，变成不超过总和的最大"
      "的 2 的幂：2 + 2 + 2 = 6 得 4。"},
     {"Longer chains, bigger tiles", "链越长数字越大",
      "Longer chains make bigger numbers: four 4s make 16. Tiles fall into the gaps and new ones "
      "drop in. The "
      "game ends when no tile has an equal neighbour.",
      "链越长，数字越大：四个 4 得 "
      "16。方块落下补满空格，新方块从上方落下。没有方块与相邻方块相同时游戏结束。"}},
};

Color ModeColour(int mode) {
    static const Color kColours[6] = {Rgb(229, 87, 74),  Rgb(58, 112, 204), Rgb(84, 150, 62),
                                      Rgb(134, 82, 196), Rgb(224, 116, 30), Rgb(210, 70, 136)};
    return kColours[std::clamp(mode, 1, 6) - 1];
}

// Rounds down and gives 0 for anything up to 1: 12 goes 6, 3, 1 and yields 3, while 0 or a
// negative number skips the loop.
int Log2(int n) {
    int e = 0;
    while (n > 1) {
        n >>= 1;
        ++e;
    }
    return e;
}

// Which sheet picture the mode shows for n (0: the golden highlight face).
int PictureOf(int mode, int n) {
    switch (mode) {
        case 1:
            // Faces repeat every ten numbers: 13 shows picture 3, and 20 shows 10 rather than 0,
            // which would mean the golden face.
            return n % 10 == 0 ? 10 : n % 10;
        case 2:
            return Log2(n) % 10 + 1;
        case 3:
            // 1 and 2 share the cream face 11; from 3 on the doublings count, so 3 gives 1, 6
            // gives 2 and 12 gives 3 (12 / 3 = 4, two doublings, plus 1).
            return n < 3 ? 11 : Log2(n / 3) % 10 + 1;
        case 4:
            return n < 7 ? n : 0;
        case 5:
            // Up to 10 the number is its own picture; above that the doublings of 10 count, so 20
            // gives 1 and 40 gives 2. The max covers 11 to 19, where n / 10 is 1 and Log2 gives 0.
            return n <= 10 ? n : std::max(1, Log2(n / 10));
        default:
            // The max keeps a 1, whose logarithm is 0, from turning into the golden face.
            return std::max(1, Log2(n));
    }
}

// Only 1 and 2 of mode 3 differ from white: both sit on the pale cream face, where white digits
// would hardly show.
Color NumberColour(int mode, int n) {
    if (mode == 3 && n == 1) return Rgb(74, 133, 179);
    if (mode == 3 && n == 2) return Color::Black();
    return Color::White();
}

// Expects a mode and page already clamped to 1..6 and 1..2. The switch key joins the two digits,
// so 42 is mode 4, page 2, and the default case stands for 62.
CardArt ArtOf(int mode, int page) {
    CardArt a;
    auto board = [](std::vector<int> cells, int cols = 3, int rows = 3) {
        MiniBoard b;
        b.cols = cols;
        b.rows = rows;
        b.cells = std::move(cells);
        return b;
    };
    switch (mode * 10 + page) {
        case 11:
            // The tapped 2 becomes 3; with the two 3s beside it, three 3s make a 4.
            a.caption = "2 + 1 = 3, then three 3s make a 4";
            a.captionCh = "2 + 1 = 3，三个 3 合成 4";
            a.before = board({2, 3, 1, 4, 2, 3, 1, 4, 2});
            a.before.taps = {4};
            a.after = board({2, 0, 1, 4, 4, 0, 1, 4, 2});
            break;
        case 12:
            a.before = board({2, 3, 1, 4, 1, 3, 1, 4, 2});
            a.before.taps = {4};
            a.after = board({2, 3, 1, 4, 2, 3, 1, 4, 2});
            a.extra = Extra::Health;
            break;
        case 21:
            a.before = board({4, 2, 8, 2, 16, 4, 8, 4, 32});
            // The 2 in the left column goes diagonally onto the 2 in the top row, giving 4. The 4
            // above the emptied cell falls into it, and a new 8 arrives in the top left corner.
            a.before.dragFrom = 3;
            a.before.dragTo = 1;
            a.after = board({8, 4, 8, 4, 16, 4, 8, 4, 32});
            a.after.fresh = {0};
            break;
        case 22:
            a.before = board({8, 4, 8, 4, 16, 4, 8, 4, 32});
            a.hasAfter = false;
            a.extra = Extra::NextNumber;
            break;
        case 31:
            a.caption = "1 + 2 = 3   3 + 3 = 6   6 + 6 = 12";
            a.before = board({1, 2, 0, 3, 3, 0, 6, 6, 0});
            // Swiped left, each row closes up on its first cell: 1 + 2, 3 + 3 and 6 + 6. The lone
            // 1 at index 5 is the newly arrived tile.
            a.after = board({3, 0, 0, 6, 0, 1, 12, 0, 0});
            a.after.fresh = {5};
            a.extra = Extra::Swipe;
            break;
        case 32:
            a.hasAfter = false;
            a.extra = Extra::Pairs;
            break;
        case 41:
            a.before = board({2, 2, 0, 0, 1, 0, 0, 0, 0});
            a.before.dragFrom = 2;  // the offered tile comes from below the board
            a.before.dragTo = 2;
            a.after = board({0, 0, 3, 0, 1, 0, 0, 0, 0});
            break;
        case 42:
            a.caption = "7 + 7 + 7";
            a.before = board({5, 7, 3, 7, 7, 2, 1, 6, 4});
            a.before.taps = {4};
            a.after = board({0, 0, 0, 0, 0, 0, 0, 0, 0});
            break;
        case 51:
            a.before = board({3, 4, 6, 2, 1, 5, 7, 8, 9});
            a.before.path = {0, 1, 4, 3};
            a.after = board({0, 0, 6, 10, 0, 5, 7, 8, 9});
            a.caption = "3 + 4 + 1 + 2 = 10";
            break;
        case 52:
            a.before = board({10, 10, 3, 2, 5, 8, 6, 1, 4});
            a.before.dragFrom = 0;
            a.before.dragTo = 1;
            a.after = board({0, 20, 3, 2, 5, 8, 6, 1, 4});
            a.caption = "10 + 10 = 20";
            break;
        case 61:
            a.before = board({2, 2, 4, 8, 2, 4, 4, 8, 16});
            a.before.path = {0, 1, 4};
            // The sum 6 lies between 4 and 8, so index 4, the chain's end, takes 4.
            a.after = board({0, 0, 4, 8, 4, 4, 4, 8, 16});
            a.caption = "2 + 2 + 2 = 6  →  4";
            break;
        default:
            a.before = board({4, 4, 2, 2, 4, 4, 8, 2, 16});
            a.before.path = {0, 1, 4, 5};
            a.after = board({0, 0, 2, 2, 0, 16, 8, 2, 16});
            a.caption = "4 + 4 + 4 + 4 = 16";
            break;
    }
    return a;
}

// Maps cell indices to pixels, with a gap round every cell. At cell 50 and gap 5 a 3 × 3 board
// measures 3 * 55 + 5 = 170 pixels, and index 4 lies 5 + 55 + 25 = 85 from the origin both ways.
struct BoardGeometry {
    Vec2 origin;  // top-left of the board
    float cell;
    float gap;
    Vec2 Centre(const MiniBoard& b, int index) const {
        const int c = index % b.cols, r = index / b.cols;
        return {origin.x + gap + c * (cell + gap) + cell * 0.5f,
                origin.y + gap + r * (cell + gap) + cell * 0.5f};
    }
    Vec2 Size(const MiniBoard& b) const {
        return {b.cols * (cell + gap) + gap, b.rows * (cell + gap) + gap};
    }
};

void PaintFace(PixelCanvas& c, int mode, int n, Vec2 centre, float size) {
    const Vec2 half{size * 0.5f, size * 0.5f};
    if (n == 0) {
        c.RoundRect(centre - half, centre + half, size * 0.2f, kEmptyCell);
        return;
    }
    const int picture = PictureOf(mode, n);
    // The gold matches HighlightPicture and the rim rule below matches TilePicture, so a change
    // there has to be repeated here.
    const Color face = picture == 0 ? Rgb(232, 150, 22) : TileColor(picture);
    PaintTileFace(c, centre - half, centre + half, face, picture > 11);
}

void PaintNumber(PixelCanvas& c, Fonts& fonts, int mode, int n, Vec2 centre, float size) {
    if (n == 0) return;
    const std::string text = std::to_string(n);
    // Three or more digits get smaller type to fit: at size 50, 16 is set at 25 pixels and 128 at
    // 18. The small upward shift on the next line makes up for the darker lip, which lifts the
    // middle of the face.
    const int px = static_cast<int>(size * (text.size() > 2 ? 0.36f : 0.5f));
    c.Text(fonts, text, px, true, NumberColour(mode, n), centre - Vec2{0, size * 0.04f});
}

void PaintTile(PixelCanvas& c, Fonts& fonts, int mode, int n, Vec2 centre, float size) {
    PaintFace(c, mode, n, centre, size);
    PaintNumber(c, fonts, mode, n, centre, size);
}

void Arrow(PixelCanvas& c, Vec2 from, Vec2 to, float thickness, Color colour) {
    const Vec2 d = to - from;
    const float len = d.Length();
    // Avoids dividing by a zero length when both ends meet.
    if (len < 1) return;
    const Vec2 u = d * (1.0f / len), n{-u.y, u.x};
    // The shaft stops at the base of the head, so its round end stays hidden inside the triangle
    // instead of blunting the tip. A thickness of 10 gives a head 22 long and 32 wide.
    const Vec2 base = to - u * (thickness * 2.2f);
    c.Line(from, base, thickness, colour);
    c.Triangle(to, base + n * (thickness * 1.6f), base - n * (thickness * 1.6f), colour);
}

// The order of layers matters: faces, then path and arrow, then numbers, then tap rings and stars.
// Faces and numbers need separate loops for this, or the path would either cover digits or vanish
// under faces.
void PaintBoard(PixelCanvas& c, Fonts& fonts, int mode, const MiniBoard& b,
                const BoardGeometry& g) {
    const Vec2 size = g.Size(b);
    c.RoundRect(g.origin + Vec2{0, 4}, g.origin + size + Vec2{0, 4}, g.cell * 0.25f,
                Rgb(70, 118, 130));
    c.RoundRect(g.origin, g.origin + size, g.cell * 0.25f, Rgb(92, 146, 158));
    for (int i = 0; i < static_cast<int>(b.cells.size()); ++i)
        PaintFace(c, mode, b.cells[i], g.Centre(b, i), g.cell);
    const Color mark = Rgb(255, 255, 255, 235);
    // The traced path runs under the numbers, so they stay readable.
    for (std::size_t k = 0; k + 1 < b.path.size(); ++k) {
        c.Line(g.Centre(b, b.path[k]), g.Centre(b, b.path[k + 1]), g.cell * 0.2f,
               Rgb(34, 40, 52, 150));
    }
    for (int i : b.path) c.Ring(g.Centre(b, i), g.cell * 0.36f, g.cell * 0.06f, mark);
    Vec2 offered{};
    if (b.dragFrom >= 0 && b.dragTo >= 0) {
        Vec2 from = g.Centre(b, b.dragFrom);
        // Merge Seven: the offered tile waits below the board.
        if (mode == 4) {
            // Centred 0.8 of a cell under the board in the target's column; the arrow then leaves
            // from just above the tile's top edge.
            offered = {g.Centre(b, b.dragTo).x, g.origin.y + size.y + g.cell * 0.8f};
            from = offered - Vec2{0, g.cell * 0.45f};
        }
        Arrow(c, from, g.Centre(b, b.dragTo), g.cell * 0.12f, Rgb(34, 40, 52, 170));
    }
    for (int i = 0; i < static_cast<int>(b.cells.size()); ++i) {
        PaintNumber(c, fonts, mode, b.cells[i], g.Centre(b, i), g.cell);
    }
    // The offered tile is a fixed 2, to match the example on page 1. It needs dragTo set as well,
    // since offered stays at the picture's origin without it.
    if (mode == 4 && b.dragFrom >= 0) PaintTile(c, fonts, mode, 2, offered, g.cell * 0.8f);
    for (int i : b.taps) {
        // A wider dark ring under the white one leaves a thin outline on both sides, which keeps
        // the mark visible on pale faces.
        c.Ring(g.Centre(b, i), g.cell * 0.42f, g.cell * 0.1f, Rgb(40, 48, 60, 150));
        c.Ring(g.Centre(b, i), g.cell * 0.42f, g.cell * 0.06f, mark);
    }
    for (int i : b.fresh) {
        const Vec2 p = g.Centre(b, i) + Vec2{g.cell * 0.34f, -g.cell * 0.34f};
        c.Star(p, g.cell * 0.17f, g.cell * 0.07f, 5, Rgb(255, 226, 90));
    }
}

void PaintHealth(PixelCanvas& c, Vec2 centre, bool chinese, Fonts& fonts) {
    const float w = 50, h = 18, gap = 8;
    // The five bars take 5 * 50 + 4 * 8 = 282 pixels; the extra 70 shifts them left to make room
    // for the label.
    const float x0 = centre.x - (5 * w + 4 * gap) * 0.5f - 70;
    for (int k = 0; k < 5; ++k) {
        const Vec2 a{x0 + k * (w + gap), centre.y - h * 0.5f};
        c.RoundRect(a, a + Vec2{w, h}, h * 0.5f, k < 4 ? Rgb(90, 190, 100) : Rgb(200, 200, 200));
    }
    c.Text(fonts, chinese ? "生命值 4 / 5" : "Health 4 / 5", 24, true, kInk,
           {x0 + 5 * (w + gap) + 80, centre.y});
}

void PaintNext(PixelCanvas& c, Fonts& fonts, Vec2 centre, bool chinese) {
    c.Text(fonts, chinese ? "下一个" : "Next", 30, true, kInk, centre - Vec2{0, 50});
    PaintTile(c, fonts, 2, 2, centre + Vec2{0, 14}, 64);
}

// Two rows of two sums, each with a tick or a cross. The ok flags are set by hand and have to
// agree with the rules on the same card.
void PaintPairs(PixelCanvas& c, Fonts& fonts, Vec2 centre) {
    struct Pair {
        int a, b;
        bool ok;
    };
    const Pair pairs[4] = {{1, 2, true}, {1, 1, false}, {6, 6, true}, {3, 6, false}};
    for (int k = 0; k < 4; ++k) {
        const float x = centre.x + (k % 2 == 0 ? -170.0f : 170.0f);
        const float y = centre.y + (k < 2 ? -45.0f : 45.0f);
        PaintTile(c, fonts, 3, pairs[k].a, {x - 100, y}, 60);
        c.Text(fonts, "+", 36, true, kInk, {x - 50, y});
        PaintTile(c, fonts, 3, pairs[k].b, {x, y}, 60);
        if (pairs[k].ok) {
            c.Line({x + 54, y}, {x + 70, y + 16}, 8, Rgb(60, 170, 90));
            c.Line({x + 70, y + 16}, {x + 98, y - 18}, 8, Rgb(60, 170, 90));
        } else {
            c.Line({x + 58, y - 16}, {x + 90, y + 16}, 8, Rgb(220, 70, 60));
            c.Line({x + 90, y - 16}, {x + 58, y + 16}, 8, Rgb(220, 70, 60));
        }
    }
}

}  // namespace

// Out-of-range modes and pages are clamped, so any input finds an entry. The pointers lead to
// string literals and stay valid for the whole run.
TutorialWords TutorialText(int mode, int page, bool chinese) {
    const CardWords& w = kWords[std::clamp(mode, 1, 6) - 1][std::clamp(page, 1, 2) - 1];
    return chinese ? TutorialWords{w.titleCh, w.rulesCh} : TutorialWords{w.titleEn, w.rulesEn};
}

engine::Bitmap TutorialPicture(Fonts& fonts, int mode, int page, bool chinese) {
    // Clamped here as well, since ModeColour and TutorialText clamp for themselves but ArtOf and
    // the page dots don't.
    mode = std::clamp(mode, 1, 6);
    page = std::clamp(page, 1, 2);
    const Color accent = ModeColour(mode);
    PixelCanvas c(kW, kH, Rgb(252, 248, 240));
    // Card with a soft shadow and a coloured header.
    constexpr float kHeader = 76;
    c.RoundRect({12, 12}, {kW - 4.0f, kH - 2.0f}, 32, Rgb(0, 0, 0, 50));
    c.RoundRectGradient({6, 6}, {kW - 8.0f, kH - 8.0f}, 32, Rgb(255, 252, 245), Rgb(244, 236, 222));
    // The header is the overlap of two shapes: the larger of two signed distances is negative only
    // where both are. The rounded box reaches down to 160, so only its top corners show, and the
    // second term cuts it flat at 76.
    c.Shape(
        {6, 6}, {kW - 8.0f, kHeader},
        [](Vec2 p) {
            return std::max(RoundRectDistance(p, {6, 6}, {kW - 8.0f, 160}, 32), p.y - kHeader);
        },
        [&](Vec2 p) {
            return engine::Lerp(Shade(accent, 0.12f), accent, (p.y - 6) / (kHeader - 6));
        });
    const TutorialWords words = TutorialText(mode, page, chinese);
    c.Text(fonts, words.title, 40, true, Color::White(), {kW * 0.5f, 41});
    // Page dots.
    for (int k = 1; k <= 2; ++k) {
        c.Circle({kW - 70.0f + (k - 1) * 24.0f, 41}, 6,
                 k == page ? Color::White() : Rgb(255, 255, 255, 110));
    }

    const CardArt art = ArtOf(mode, page);
    const float top = 98;
    float below = top;
    if (art.extra == Extra::Pairs) {
        PaintPairs(c, fonts, {kW * 0.5f, top + 85});
        below = top + 180;
    } else {
        BoardGeometry g{{0, top}, 50, 5};
        const Vec2 size = g.Size(art.before);
        if (art.hasAfter) {
            g.origin.x = kW * 0.5f - 45 - size.x;
            PaintBoard(c, fonts, mode, art.before, g);
            BoardGeometry g2 = g;
            g2.origin.x = kW * 0.5f + 45;
            PaintBoard(c, fonts, mode, art.after, g2);
            Arrow(c, {kW * 0.5f - 28, top + size.y * 0.5f}, {kW * 0.5f + 30, top + size.y * 0.5f},
                  10, accent);
        } else {
            g.origin.x = kW * 0.5f - 40 - size.x;
            PaintBoard(c, fonts, mode, art.before, g);
            if (art.extra == Extra::NextNumber)
                PaintNext(c, fonts, {kW * 0.5f + 110, top + size.y * 0.5f}, chinese);
        }
        if (art.extra == Extra::Swipe) {
            Arrow(c, {g.origin.x + size.x - 10, top - 10}, {g.origin.x + 10, top - 10}, 7, accent);
        }
        // Mode 4, page 1 needs more room: its offered tile reaches 60 pixels below the board, past
        // the usual 26.
        below = top + size.y + (mode == 4 && page == 1 ? 84 : 26);
        const char* caption = chinese && *art.captionCh ? art.captionCh : art.caption;
        if (*caption) {
            c.Text(fonts, caption, 26, true, Shade(accent, -0.2f), {kW * 0.5f, below});
            below += 34;
        }
        if (art.extra == Extra::Health) {
            PaintHealth(c, {kW * 0.5f, below}, chinese, fonts);
            below += 34;
        }
    }
    // A thin rule between the example and the words.
    c.Line({110, below - 6}, {kW - 110.0f, below - 6}, 2, Rgb(220, 208, 190));
    // The text starts right under the rule and must fit in what is left of the card: on page 1 of
    // mode 4 it begins at 98 + 170 + 84 + 4 = 356 of 525.
    c.TextTop(fonts, words.rules, chinese ? 27 : 25, false, kInk, {kW * 0.5f, below + 4}, 690, 1,
              1.08f);
    return c.Take();
}

}  // namespace desktop::art
