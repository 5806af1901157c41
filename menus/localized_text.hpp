#pragma once
// A label with an English and a Chinese wording; it takes the interface
// language's wording when the scene starts (after the start menu has set
// the language).
#include <string>

#include "platform/engine/component.hpp"

class LocalizedText : public engine::Cloneable<LocalizedText> {
  public:
    LocalizedText() = default;
    LocalizedText(std::string english_, std::string chinese_)
        : english(std::move(english_)), chinese(std::move(chinese_)) {}

    std::string english;
    std::string chinese;

    // Puts the wording of the current language into the object's text.
    void Apply();

    void Start() override { Apply(); }
};
