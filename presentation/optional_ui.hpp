#pragma once
// A scene may lack some of the objects its screen refers to; these setters
// skip a missing one.
#include <string_view>

#include "platform/engine/game_object.hpp"
#include "platform/ui/text.hpp"

namespace presentation {

inline void SetActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

inline void SetText(engine::Text* text, std::string_view value) {
    if (text) text->text = value;
}

}  // namespace presentation
