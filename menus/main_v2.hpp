#pragma once
// The start menu's grid: six mode buttons with name and best score, entered at
// a press, an entrance animation, and the bottom row (leaderboard, settings,
// rate, more games).
#include <array>
#include <string_view>

#include "core/global_manager.hpp"
#include "platform/engine/component.hpp"

namespace engine {
class GameObject;
}

class MainV2 : public engine::Component {
  public:
    // Scene objects (filled by the scene builder).
    engine::GameObject* mode1Btn = nullptr;
    engine::GameObject* mode2Btn = nullptr;
    engine::GameObject* mode3Btn = nullptr;
    engine::GameObject* mode7Btn = nullptr;
    engine::GameObject* mode10Btn = nullptr;
    engine::GameObject* mode2NBtn = nullptr;
    // The six mode buttons in mode order (filled when created).
    std::array<engine::GameObject*, 6> modeBtns{};
    engine::GameObject* logoCN = nullptr;
    engine::GameObject* logoEN = nullptr;
    engine::GameObject* leaderboardBtn = nullptr;
    engine::GameObject* settingBtn = nullptr;
    engine::GameObject* rateBtn = nullptr;
    engine::GameObject* moreBtnCN = nullptr;
    engine::GameObject* moreBtnEN = nullptr;

    // Heights of the grid's three rows in its group (the entrance starts each
    // row there), and the columns the buttons slide to.
    static constexpr std::array<float, 3> kRowY{136, 0, -136};
    static constexpr float kColumnX = 155;

    // Mode names: row 0 English, row 1 Chinese, columns in mode order.
    static constexpr std::array<std::array<std::string_view, 6>, 2> modeNames{{
        {"Plus One", "Match Two", "Add Three", "Merge Seven", "Make Ten", "2N"},
        {"加一", "配二", "合三", "融七", "串十", "2N"},
    }};

    // Button operations: enter a mode at once.
    void PlayMode1();
    void PlayMode2();
    void PlayMode3();
    void PlayMode7();
    void PlayMode10();
    void PlayMode2N();
    // Bottom row.
    void ShowLeaderboard();
    void SkipSettingScene();
    void RateStar();
    void MoreGameLink();

    // The stored best of mode index 0..5 (0 stored first when absent).
    int GetBestScore(int modeIndex);
    // Same rule as the carousel's: counts a fresh game, not a resumed one.
    static bool GetPlayCount(std::string_view modeKey, std::string_view countKey,
                             std::string_view modeCountKey);

    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    void Play(GlobalManager::Mode mode);
    void ShowModeButtons();
    void PlayEntrance();
};
