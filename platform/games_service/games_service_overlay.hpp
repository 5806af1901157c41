#pragma once
// The games service's screens: a persistent canvas with a title, lines of
// "name  value" laid out inside a panel, an optional note and a close button.
// The button "CloseOverlay" and the back key (Escape) remove it.
#include <string>
#include <utility>
#include <vector>

namespace engine {

// What a screen says besides its lines, in the player's language.
struct OverlayTexts {
    std::string title;
    std::string note;  // empty: none
    std::string close = "Close";
};

// The leaderboards screen's texts; the note says when nobody is signed in.
OverlayTexts LeaderboardsTexts(bool chinese, bool signedIn);
// The achievements screen's texts (there are none yet).
OverlayTexts AchievementsTexts(bool chinese);

class Engine;

// True while an overlay is on screen. One that closes on the back key takes
// the key from the rest of the frame.
bool OverlayShown(const Engine& engine);

// Replaces any overlay of the same name.
void ShowOverlay(const std::string& name, const OverlayTexts& texts,
                 const std::vector<std::pair<std::string, std::string>>& lines);
// The same with an English close button.
void ShowOverlay(const std::string& name, const std::string& title,
                 const std::vector<std::pair<std::string, std::string>>& lines,
                 const std::string& note);

}  // namespace engine
