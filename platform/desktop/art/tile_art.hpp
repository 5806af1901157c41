#pragma once
// Tile faces of the board: rounded, slightly raised squares in eleven
// harmonious colours (and darker, gold-rimmed faces for the rare large
// numbers), plus the golden highlight face.
#include "platform/desktop/art/pixel_canvas.hpp"

namespace desktop::art {

// Tint of an empty cell in the game; every face is chosen to stand out on it.
inline constexpr Color kEmptyCell = Rgb(124, 179, 186);
// Pictures in the tile sheet, "1" to this (2N's largest tile, 2^30, shows "30").
inline constexpr int kTileCount = 30;

// The original candy faces, or faces told apart under the common colour-vision
// deficiencies (neighbouring numbers alternate in lightness as well as hue).
enum class TilePalette { Original, ColourBlind };

// Face colour of picture n (1..kTileCount; others wrap round).
Color TileColor(int n, TilePalette palette = TilePalette::Original);
// A tile face within the box (the lower edge shows as a darker lip).
void PaintTileFace(PixelCanvas& canvas, Vec2 min, Vec2 max, Color face, bool goldRim);

// Picture n of the sheet, size × size pixels.
engine::Bitmap TilePicture(int n, int size = 160, TilePalette palette = TilePalette::Original);
// The highlight face (selected tiles, sevens).
engine::Bitmap HighlightPicture(int size = 160);
// The window's icon: four small tiles in a square.
engine::Bitmap AppIconPicture(int size = 64);

}  // namespace desktop::art
