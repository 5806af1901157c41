#pragma once
// Every sound of the game, synthesised: the two music tracks, the button
// click, the play sounds and a rising ladder of merge sounds.
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/resources.hpp"

namespace desktop::sound {

struct ClipRecipe {
    std::string path;
    double seconds = 0;
    std::function<engine::Samples()> make;
};

// Merge sounds "Audio/combo1" … "Audio/combo<kComboClips>", higher with each step.
inline constexpr int kComboClips = 12;

std::vector<ClipRecipe> GameClips();

}  // namespace desktop::sound
