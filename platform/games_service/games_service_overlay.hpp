#pragma once
// The games service's screens: a persistent canvas with a title, lines of
// "name  value", an optional note and a close button.
#include <string>
#include <utility>
#include <vector>

namespace engine {

// Replaces any overlay of the same name; the button "CloseOverlay" removes it.
void ShowOverlay(const std::string& name, const std::string& title,
                 const std::vector<std::pair<std::string, std::string>>& lines,
                 const std::string& note);

}  // namespace engine
