#pragma once
// What the player reads: abbreviated tile numbers and font sizes, score and
// label font sizes, the Plus One health bar, the tool-video clock, Add
// Three's next number and the enabling of tool buttons.
#include <cstdint>
#include <ctime>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/chess_grid.hpp"
#include "platform/engine/math.hpp"

namespace engine {
class GameObject;
class Text;
class TextMesh;
class Image;
class Button;
}  // namespace engine

// How a tile shows its number.
struct TileNumberLook {
    int ShowNum = 0;
    std::string text;
    int fontSize = 0;
    bool operator==(const TileNumberLook&) const = default;
};

class UIUtility {
  public:
    // Health bar colours.
    static constexpr engine::Color kHealthEmpty{0.68f, 0.75f, 0.76f, 1.0f};
    static constexpr engine::Color kHealthRed{0.95f, 0.62f, 0.47f, 1.0f};
    static constexpr engine::Color kHealthYellow{0.81f, 0.8f, 0.46f, 1.0f};
    static constexpr engine::Color kHealthGreen{0.55f, 0.78f, 0.29f, 1.0f};

    // Number text, font size and ShowNum of a tile from its RealNum.
    static void ChangeShowNumAndLimitFontSize(engine::GameObject& object);
    static TileNumberLook TileLook(std::int32_t n);

    static void SetNextValueFont(engine::Text& nextTxt);
    static int NextValueFontSize(std::int64_t value);
    static void ChangeMainUIFontsize(engine::Text& bestTxt, engine::Text& maxTxt);
    static int MainBestFontSize(std::int64_t best);
    static int MainMaxFontSize(double max);
    static void ChangePlayUI(engine::Text& scoreTxt, engine::Text& BestTxt);
    static int PlayScoreFontSize(std::int64_t score);
    static int PlayBestFontSize(std::int64_t best);

    // Whole seconds from 1 January 2018 00:00 to now, local clock.
    static std::int32_t GetSecFrom2018();
    // The same for a local calendar time.
    static std::int64_t SecondsFrom2018(const std::tm& local);

    // Colours the five segments; other values leave them unchanged.
    static void ChangeHealth(std::span<engine::Image* const> image, int healthValue);

    // Add Three's next number: 3 with 33 %, else the balancing draw over board.
    static int ModeThreeNextValue(const ChessGrid& board);
    // The same over the running board builder's board (1 when there is none).
    static int ModeThreeNextValue();
    // The rarer of oneValue (number 1) and twoValue (number 2) on the board
    // with 67 %, surely when the gap exceeds 4; ties favour oneValue.
    static int GetReturnValue(const ChessGrid& chessArray, int oneValue, int twoValue);
    // The rule over counts, with the draw r in 0..99 (pure).
    static int ReturnValueFor(int ones, int twos, int oneValue, int twoValue, int draw);

    // Enables button when the stored value under key is not 0 and at least 6
    // tiles have a non-empty number text; disables it otherwise.
    static void IfButtonInteractable(const std::string& key, engine::Button& button,
                                     const ChessGrid& ObjectArray);

    // A decimal integer (optional sign, digits only) or nullopt.
    static std::optional<std::int64_t> ParseInteger(std::string_view text);
};
