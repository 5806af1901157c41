#pragma once
// Tweens of scene objects: position, scale, rotation and colour. Each tween
// holds its target by id, so destroying the target simply ends the tween.
#include <functional>

#include "platform/engine/math.hpp"
#include "platform/tween/tween_manager.hpp"

namespace engine {

class Engine;
class GameObject;
class SpriteRenderer;
class TextMesh;
class Graphic;

// World position.
Tween MoveTo(GameObject& object, Vec3 to, float duration);
Tween MoveXTo(GameObject& object, float x, float duration);
Tween MoveYTo(GameObject& object, float y, float duration);
// Local position.
Tween LocalMoveTo(GameObject& object, Vec3 to, float duration);
Tween LocalMoveXTo(GameObject& object, float x, float duration);
Tween LocalMoveYTo(GameObject& object, float y, float duration);
// Local scale.
Tween ScaleTo(GameObject& object, Vec3 to, float duration);
Tween ScaleTo(GameObject& object, float to, float duration);
// Local rotation about z, in degrees.
Tween RotateZTo(GameObject& object, float degrees, float duration);
// Colour and alpha of drawables.
Tween ColorTo(SpriteRenderer& sprite, Color to, float duration);
Tween ColorTo(TextMesh& text, Color to, float duration);
Tween ColorTo(Graphic& graphic, Color to, float duration);
Tween FadeTo(SpriteRenderer& sprite, float alpha, float duration);
Tween FadeTo(TextMesh& text, float alpha, float duration);
Tween FadeTo(Graphic& graphic, float alpha, float duration);
// A plain value, alive as long as owner is (kNoObject: as long as the engine).
Tween FloatTo(Engine& engine, ObjectId owner, std::function<float()> get,
              std::function<void(const float&)> set, float to, float duration);
// An empty sequence bound to owner.
Sequence NewSequence(GameObject& owner);

}  // namespace engine
