/*
 * Builds tweens for scene objects by handing the engine's TweenManager a getter, a setter, an end
 * value and the id of the object that owns the tween. The getter supplies the start value when the
 * track is captured, not when the function here is called, and the setter then receives each
 * interpolated value. The closures hold plain pointers and check nothing themselves, so they may
 * run only while the object lives; the id passed with them ties the tween to it.
 */
#include "platform/tween/tween_bindings.hpp"

#include "platform/engine/engine.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/render/text_mesh.hpp"
#include "platform/ui/graphic.hpp"

namespace engine {

namespace {
TweenManager& Manager(const GameObject& o) { return o.engine().tweens(); }

template <class C>
Tween ColorOf(C& c, Color to, float duration) {
    C* p = &c;
    // The template keyword is required because the manager's type depends on C; without it the <
    // would parse as less-than.
    return c.engine().tweens().template To<Color>(
        c.id(), [p] { return p->color; }, [p](const Color& v) { p->color = v; }, to, duration);
}

// Touches only the alpha, so the other channels can change meanwhile. A ColorOf tween writes all
// four channels, so when both run on one drawable the last one applied decides the alpha.
template <class C>
Tween AlphaOf(C& c, float alpha, float duration) {
    C* p = &c;
    return c.engine().tweens().template To<float>(
        c.id(), [p] { return p->color.a; }, [p](const float& v) { p->color.a = v; }, alpha, duration);
}

// One axis of a position (world or local); the other axes are read at each
// step, so another tween may move them meanwhile.
template <Vec3 (GameObject::*Get)() const, void (GameObject::*Set)(Vec3)>
Tween AxisTo(GameObject& o, float Vec3::*axis, float to, float duration) {
    GameObject* p = &o;
    // Get and Set are template arguments, so one body serves world and local space; the axis is a
    // run-time value that both closures capture.
    return Manager(o).To<float>(
        o.id(), [p, axis] { return (p->*Get)().*axis; },
        [p, axis](const float& v) {
            Vec3 pos = (p->*Get)();
            pos.*axis = v;
            (p->*Set)(pos);
        },
        to, duration);
}
}  // namespace

// Writes all three axes at each step, unlike the single-axis versions, so it competes with an axis
// tween running on the same object.
Tween MoveTo(GameObject& o, Vec3 to, float duration) {
    GameObject* p = &o;
    return Manager(o).To<Vec3>(
        o.id(), [p] { return p->position(); }, [p](const Vec3& v) { p->SetPosition(v); }, to, duration);
}

Tween MoveXTo(GameObject& o, float x, float duration) {
    return AxisTo<&GameObject::position, &GameObject::SetPosition>(o, &Vec3::x, x, duration);
}

Tween MoveYTo(GameObject& o, float y, float duration) {
    return AxisTo<&GameObject::position, &GameObject::SetPosition>(o, &Vec3::y, y, duration);
}

Tween LocalMoveTo(GameObject& o, Vec3 to, float duration) {
    GameObject* p = &o;
    return Manager(o).To<Vec3>(
        o.id(), [p] { return p->localPosition(); }, [p](const Vec3& v) { p->SetLocalPosition(v); }, to,
        duration);
}

Tween LocalMoveXTo(GameObject& o, float x, float duration) {
    return AxisTo<&GameObject::localPosition, &GameObject::SetLocalPosition>(o, &Vec3::x, x,
                                                                           duration);
}

Tween LocalMoveYTo(GameObject& o, float y, float duration) {
    return AxisTo<&GameObject::localPosition, &GameObject::SetLocalPosition>(o, &Vec3::y, y,
                                                                           duration);
}

Tween ScaleTo(GameObject& o, Vec3 to, float duration) {
    GameObject* p = &o;
    return Manager(o).To<Vec3>(
        o.id(), [p] { return p->localScale(); }, [p](const Vec3& v) { p->SetLocalScale(v); }, to, duration);
}

// Sets z as well. The axes interpolate separately: from (1, 3, 1) to 2, the halfway scale is (1.5,
// 2.5, 1.5).
Tween ScaleTo(GameObject& o, float to, float duration) { return ScaleTo(o, Vec3{to, to, to}, duration); }

// Interpolates the angle as a plain number, with no shortest-way handling: a start read as 350 and
// an end of 10 turn back through 180.
Tween RotateZTo(GameObject& o, float degrees, float duration) {
    GameObject* p = &o;
    return Manager(o).To<float>(
        o.id(), [p] { return p->localRotationZ(); }, [p](const float& v) { p->SetLocalRotationZ(v); },
        degrees, duration);
}

// These overloads keep the templates private to this file, where the drawables' full types are
// known; the header only forward-declares them.
Tween ColorTo(SpriteRenderer& s, Color to, float d) { return ColorOf(s, to, d); }
Tween ColorTo(TextMesh& t, Color to, float d) { return ColorOf(t, to, d); }
Tween ColorTo(Graphic& g, Color to, float d) { return ColorOf(g, to, d); }
Tween FadeTo(SpriteRenderer& s, float a, float d) { return AlphaOf(s, a, d); }
Tween FadeTo(TextMesh& t, float a, float d) { return AlphaOf(t, a, d); }
Tween FadeTo(Graphic& g, float a, float d) { return AlphaOf(g, a, d); }

Tween FloatTo(Engine& engine, ObjectId owner, std::function<float()> get,
              std::function<void(const float&)> set, float to, float duration) {
    // Both closures are moved into the call; whatever they capture must outlive the tween, and
    // owner is the only lifetime the manager is told about.
    return engine.tweens().To<float>(owner, std::move(get), std::move(set), to, duration);
}

Sequence NewSequence(GameObject& owner) { return owner.engine().tweens().NewSequence(owner.id()); }

}  // namespace engine
