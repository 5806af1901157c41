/*
 * Writes the Chinese wording when Language is 1, otherwise the English; objects without a Text are
 * left alone.
 */
#include "menus/localized_text.hpp"

#include "core/global_manager.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/ui/text.hpp"

void LocalizedText::Apply() {
    if (auto* text = gameObject().GetComponent<engine::Text>()) {
        text->text = GlobalManager::Instance().Language == 1 ? chinese : english;
    }
}
