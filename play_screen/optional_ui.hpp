#pragma once
// A mode's scene may lack some of the play screen's objects; these setters
// skip a missing one.
#include <string>

#include "platform/engine/game_object.hpp"
#include "platform/ui/text.hpp"

namespace play_screen {

inline void SetActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

inline void SetText(engine::Text* text, const std::string& value) {
    if (text) text->text = value;
}

}  // namespace play_screen
