#pragma once
// Text placed in the world (tile numbers, floating points).
#include <string>

#include "platform/engine/component.hpp"
#include "platform/engine/math.hpp"

namespace engine {

enum class TextMeshAnchor { MiddleCenter, MiddleLeft, MiddleRight, UpperCenter, LowerCenter };

class TextMesh : public Cloneable<TextMesh> {
public:
    TextMesh() = default;
    TextMesh(std::string text_, int fontSize_) : text(std::move(text_)), fontSize(fontSize_) {}
    std::string text;  // UTF-8
    int fontSize = 60;
    // World units per font-size point: the drawn height is fontSize × characterSize / 10.
    float characterSize = 0.1f;
    Color color = Color::White();
    TextMeshAnchor anchor = TextMeshAnchor::MiddleCenter;
    bool bold = true;
    int sortingOrder = 1;
};

}  // namespace engine
