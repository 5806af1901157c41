/*
 * Turns numbers into what the player sees and picks Add Three's next number. Tile looks come from
 * the tile's RealNum, while the label sizes are read back from the label's own text, so a label
 * must be filled before its font function is called. The table functions and ReturnValueFor depend
 * on their arguments alone; the functions around them fetch the board, the clock, the engine's
 * random source or the stored settings and pass the values in.
 */
#include "core/ui_utility.hpp"

#include <spdlog/spdlog.h>

#include <charconv>
#include <chrono>
#include <cstdlib>

#include "core/chess.hpp"
#include "core/common_init_manager.hpp"
#include "core/stored_settings.hpp"
#include "platform/engine/engine.hpp"
#include "platform/render/text_mesh.hpp"
#include "platform/store/settings_store.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"

namespace {

// A decimal fraction of a label ("12345", "1.5e3" too), or nullopt.
std::optional<double> ParseDecimal(std::string_view text) {
    if (text.empty()) return std::nullopt;
    const std::string s(text);
    char* end = nullptr;
    const double value = std::strtod(s.c_str(), &end);
    // strtod stops at the first character it cannot use, so an end short of the full length means
    // trailing text: "12K" gives nullopt, not 12.
    if (end != s.c_str() + s.size()) return std::nullopt;
    return value;
}

// Label value for a font table; a label that is not a number takes the last row.
std::int64_t LabelInteger(const std::string& text, std::int64_t fallback) {
    if (auto v = UIUtility::ParseInteger(text)) return *v;
    spdlog::debug("label '{}' is not a number; smallest font", text);
    return fallback;
}

// Days from 1970-01-01 of a civil date (proleptic Gregorian).
constexpr std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, so the leap day comes last and January and February belong to
    // the year before. For 1 January 2018 that gives year 2017, era 5, yoe 17, doy 306 and doe
    // 6515, hence 730485 + 6515 - 719468 = 17532 days.
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

}  // namespace

std::optional<std::int64_t> UIUtility::ParseInteger(std::string_view text) {
    if (text.empty()) return std::nullopt;
    std::size_t start = 0;
    bool negative = false;
    if (text[0] == '+' || text[0] == '-') {
        negative = text[0] == '-';
        start = 1;
    }
    // from_chars accepts a minus sign itself, so a digit is required here; otherwise "+-5" would
    // pass.
    if (start == text.size() || text[start] < '0' || text[start] > '9') return std::nullopt;
    std::int64_t value = 0;
    const char* first = text.data() + start;
    const char* last = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(first, last, value);
    // Overflow and leftover characters both fail, so neither "12K" nor a number too large for 64
    // bits yields a partial value.
    if (ec != std::errc() || ptr != last) return std::nullopt;
    return negative ? -value : value;
}

TileNumberLook UIUtility::TileLook(std::int32_t n) {
    TileNumberLook look;
    if (n < 1000) {
        look.ShowNum = n;
        look.text = std::to_string(n);
        // Here 1 to 99 take size 100 and 100 to 999 take 75; zero and negative numbers take 44.
        look.fontSize = n >= 1 && n <= 99 ? 100 : (n >= 100 ? 75 : 44);
        return look;
    }
    const char* suffix = "K";
    int divisor = 1000;
    if (n < 10000) {
        look.fontSize = 100;
    } else if (n < 100000) {
        look.fontSize = 75;
    } else if (n < 1000000) {
        look.fontSize = 44;
    } else if (n < 10000000) {
        suffix = "KK", divisor = 1000000, look.fontSize = 75;
    } else if (n < 100000000) {
        suffix = "KK", divisor = 1000000, look.fontSize = 56;
    } else if (n < 1000000000) {
        suffix = "KK", divisor = 1000000, look.fontSize = 44;
    } else {
        suffix = "KKK", divisor = 1000000000, look.fontSize = 44;
    }
    // The division drops the remainder: 12345 becomes "12K" at size 75, 999999 becomes "999K" at
    // 44, and 2500000 becomes "2KK" at 75.
    look.ShowNum = n / divisor;
    look.text = std::to_string(look.ShowNum) + suffix;
    return look;
}

void UIUtility::ChangeShowNumAndLimitFontSize(engine::GameObject& object) {
    Chess* chess = ChessOf(&object);
    if (!chess) {
        spdlog::error("'{}' is not a tile; its number is not shown", object.name());
        return;
    }
    // Reading RealNum rather than ShowNum keeps repeated calls stable: a tile of 12345 shows 12
    // and a suffix while its real number stays whole.
    const TileNumberLook look = TileLook(chess->RealNum);
    chess->ShowNum = look.ShowNum;
    if (engine::TextMesh* text = NumberTextOf(&object)) {
        text->text = look.text;
        text->fontSize = look.fontSize;
    }
}

int UIUtility::NextValueFontSize(std::int64_t value) {
    if (value < 100) return 36;
    if (value <= 999) return 33;
    if (value <= 9999) return 30;
    if (value <= 99999) return 22;
    if (value <= 999999) return 18;
    return 15;
}

void UIUtility::SetNextValueFont(engine::Text& nextTxt) {
    // INT64_MAX as the fallback lies past every limit in the table, so a label that is not a
    // number gets the smallest size, 15.
    nextTxt.fontSize = NextValueFontSize(LabelInteger(nextTxt.text, INT64_MAX));
}

int UIUtility::MainBestFontSize(std::int64_t best) {
    if (best < 100000) return 80;
    if (best <= 999999) return 75;
    if (best <= 9999999) return 65;
    if (best <= 99999999) return 58;
    if (best <= 999999999) return 53;
    return 43;
}

int UIUtility::MainMaxFontSize(double max) {
    if (max >= 0 && max <= 99999) return 38;
    if (max >= 100000 && max <= 999999) return 32;
    if (max >= 1000000 && max <= 9999999) return 28;
    if (max >= 10000000 && max <= 100000000) return 25;
    return 23;
}

void UIUtility::ChangeMainUIFontsize(engine::Text& bestTxt, engine::Text& maxTxt) {
    bestTxt.fontSize = MainBestFontSize(LabelInteger(bestTxt.text, INT64_MAX));
    const auto max = ParseDecimal(maxTxt.text);
    // A label that does not parse is passed as -1, which matches none of the ranges and ends at
    // size 23.
    maxTxt.fontSize = MainMaxFontSize(max ? *max : -1.0);
}

int UIUtility::PlayScoreFontSize(std::int64_t score) {
    if (score < 100000) return 58;
    if (score <= 999999) return 46;
    if (score <= 9999999) return 38;
    if (score <= 99999999) return 34;
    if (score <= 999999999) return 31;
    return 28;
}

int UIUtility::PlayBestFontSize(std::int64_t best) {
    if (best < 100000) return 38;
    if (best <= 999999) return 32;
    if (best <= 9999999) return 28;
    if (best <= 99999999) return 25;
    return 23;
}

void UIUtility::ChangePlayUI(engine::Text& scoreTxt, engine::Text& BestTxt) {
    scoreTxt.fontSize = PlayScoreFontSize(LabelInteger(scoreTxt.text, INT64_MAX));
    BestTxt.fontSize = PlayBestFontSize(LabelInteger(BestTxt.text, INT64_MAX));
}

std::int64_t UIUtility::SecondsFrom2018(const std::tm& local) {
    // Both dates become day numbers and are subtracted, then the time of day is added: 2 January
    // 2018 at 00:01:05 gives 86400 + 65 = 86465. tm_year counts from 1900 and tm_mon from 0, hence
    // the two offsets.
    const std::int64_t days =
        DaysFromCivil(local.tm_year + 1900LL, static_cast<unsigned>(local.tm_mon + 1),
                      static_cast<unsigned>(local.tm_mday)) -
        DaysFromCivil(2018, 1, 1);
    return days * 86400 + local.tm_hour * 3600LL + local.tm_min * 60LL + local.tm_sec;
}

std::int32_t UIUtility::GetSecFrom2018() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    // localtime_r fills the caller's struct, so no static buffer is shared with other users of the
    // clock.
    localtime_r(&now, &local);
    return static_cast<std::int32_t>(SecondsFrom2018(local));
}

void UIUtility::ChangeHealth(std::span<engine::Image* const> image, int healthValue) {
    if (healthValue < 0 || healthValue > 5) return;
    engine::Color full = kHealthGreen;
    if (healthValue == 1) full = kHealthRed;
    if (healthValue == 2 || healthValue == 3) full = kHealthYellow;
    for (std::size_t k = 0; k < image.size() && k < 5; ++k) {
        if (!image[k]) continue;
        // The colour goes with the total, not the segment: health 3 paints segments 0 to 2 yellow
        // and the other two empty, and health 0 empties all five.
        image[k]->color = static_cast<int>(k) < healthValue ? full : kHealthEmpty;
    }
}

int UIUtility::ReturnValueFor(int ones, int twos, int oneValue, int twoValue, int draw) {
    // With 6 ones and 4 twos the gap is 2, so a draw of 33 to 99 gives twoValue and 0 to 32 gives
    // oneValue. With 9 ones and 4 twos the gap is 5 and twoValue comes whatever the draw.
    if (twos >= ones) {
        if (twos - ones > 4) return oneValue;
        return draw >= 33 ? oneValue : twoValue;
    }
    if (ones - twos > 4) return twoValue;
    return draw >= 33 ? twoValue : oneValue;
}

int UIUtility::GetReturnValue(const ChessGrid& chessArray, int oneValue, int twoValue) {
    int ones = 0;
    int twos = 0;
    for (const auto& column : chessArray) {
        for (engine::GameObject* tile : column) {
            const Chess* chess = ChessOf(tile);
            if (!chess) continue;
            // Other numbers do not enter the balance, and cells without a Chess are passed over.
            if (chess->RealNum == 1) ++ones;
            if (chess->RealNum == 2) ++twos;
        }
    }
    // Only draw when the gap leaves the choice open, as the rule reads.
    const bool sure = twos >= ones ? twos - ones > 4 : ones - twos > 4;
    int draw = 0;
    if (!sure) {
        engine::Engine* e = engine::Engine::Current();
        draw = e ? e->random().Range(0, 100) : 0;
    }
    return ReturnValueFor(ones, twos, oneValue, twoValue, draw);
}

int UIUtility::ModeThreeNextValue(const ChessGrid& board) {
    engine::Engine* e = engine::Engine::Current();
    const int r = e ? e->random().Range(0, 100) : 0;
    // Draws 0 to 66 are 67 of 100. GetReturnValue then makes a draw of its own when the gap is
    // small, so the rarer number comes with about 45 %, the other with 22 % and 3 with 33 %.
    if (r <= 66) return GetReturnValue(board, 1, 2);
    return 3;
}

int UIUtility::ModeThreeNextValue() {
    if (CommonInitManager* builder = CommonInitManager::Current()) {
        return ModeThreeNextValue(builder->ChessArray);
    }
    spdlog::error("ModeThreeNextValue without a board; giving 1");
    return 1;
}

void UIUtility::IfButtonInteractable(const std::string& key, engine::Button& button,
                                     const ChessGrid& ObjectArray) {
    int numbered = 0;
    for (const auto& column : ObjectArray) {
        for (engine::GameObject* tile : column) {
            const engine::TextMesh* text = NumberTextOf(tile);
            if (text && !text->text.empty()) ++numbered;
        }
    }
    // The state is worked out afresh on each call and nothing here watches the board, so call
    // again after the tiles or the stored value change.
    button.interactable = StoredSettings().GetInt(key) != 0 && numbered >= 6;
}
