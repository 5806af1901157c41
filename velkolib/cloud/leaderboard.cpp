#include "velkolib/cloud/leaderboard.hpp"

#include <spdlog/spdlog.h>

#include "platform/games_service/games_service.hpp"
#include "velkolib/config/configuration.hpp"
#include "velkolib/config/mode_names.hpp"
#include "velkolib/frame/common.hpp"

namespace VelkoLib {

void Leaderboard::Awake() {
    instance_ = this;
    if (autherticated) return;
    AuthenticateToGameCenter([this](bool success) { SocialAuthenticateCheckLeaderboard(success); });
}

void Leaderboard::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

void Leaderboard::SignIn() {
    engine::GamesService::Get().Authenticate([](bool success) {
        autherticated = true;
        spdlog::info(success ? "Login Sucess" : "Login failed");
    });
}

void Leaderboard::AuthenticateToGameCenter(const std::function<void(bool)>& /*callBack*/) {
    spdlog::info("--AuthenticateToGameCenter");
    auto& service = engine::GamesService::Get();
    service.SetBehaviour(Configuration::GAMES_SERVICE.signInSucceeds,
                         Configuration::GAMES_SERVICE.signInDelaySeconds);
    service.SetDebugLog(true);
    service.Activate();
    if (service.IsAuthenticated()) return;
    SignIn();
}

void Leaderboard::ReportScore(std::int64_t score, const std::string& leaderboardID) {
    spdlog::info("--report score");
    auto& service = engine::GamesService::Get();
    if (!service.IsAuthenticated()) return;
    service.ReportScore(score, leaderboardID, [](bool success) {
        spdlog::info(success ? "report score success!" : "report score fail!");
    });
}

void Leaderboard::ShowLeaderboard() {
    Configuration::PlayButtonClicked();
    spdlog::info("--show leaderboard");
    auto& service = engine::GamesService::Get();
    if (!service.IsAuthenticated()) SignIn();
    const bool chinese = Common::instance().isChineseLanguge() == 1;
    const auto& titles = chinese ? kModeTitlesChinese : kModeTitlesEnglish;
    std::vector<engine::LeaderboardRow> rows;
    for (std::size_t k = 0; k < titles.size(); ++k) {
        rows.push_back({std::string(titles[k]), Configuration::LEADERBOARD_ID[k]});
    }
    service.ShowLeaderboardUI(rows, chinese);
}

void Leaderboard::ShowAchievement() {
    engine::GamesService::Get().ShowAchievementsUI(Common::instance().isChineseLanguge() == 1);
}

}  // namespace VelkoLib
