#include "menus/mode_picker.hpp"

#include "platform/engine/game_object.hpp"
#include "platform/ui/image.hpp"

void ModePicker::Start() { Show(GlobalManager::Instance().SelectMode); }

void ModePicker::Update() {
    // The arrows, the keys, a first start and the server's default all move
    // the chosen mode; the picker follows whichever did.
    const GlobalManager::Mode mode = GlobalManager::Instance().SelectMode;
    if (mode != shown_) Show(mode);
}

void ModePicker::Show(GlobalManager::Mode mode) {
    shown_ = mode;
    const int index = static_cast<int>(mode) - 1;
    for (std::size_t i = 0; i < rings.size(); ++i) {
        if (rings[i]) rings[i]->SetActive(static_cast<int>(i) == index);
    }
    if (header && index >= 0 && index < static_cast<int>(colours.size())) {
        header->color = colours[static_cast<std::size_t>(index)];
    }
}
