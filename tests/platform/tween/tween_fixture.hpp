#pragma once
// Shared test fixture: a manager over a set of live object ids, float properties that count
// their reads and writes, and frame stepping.
#include <gtest/gtest.h>

#include <unordered_set>

#include "platform/tween/tween_manager.hpp"

namespace engine::test {

// A float that a tween drives, with counters of getter and setter calls.
struct Prop {
    float value = 0.0f;
    int reads = 0;
    int writes = 0;
};

class TweenTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    // Advances `frames` frames of `dt` seconds, scaled and unscaled alike.
    void Step(int frames, float dt = kFrame) {
        for (int i = 0; i < frames; ++i) tweens.Update(dt, dt);
    }

    // A linear tween of p to `end`, so values at a time are easy to predict.
    Tween Linear(Prop& p, float end, float duration, ObjectId target = kNoObject) {
        return FloatTo(p, end, duration, target).SetEase(Ease::Linear);
    }

    // A tween of p to `end` with the default ease.
    Tween FloatTo(Prop& p, float end, float duration, ObjectId target = kNoObject) {
        Prop* prop = &p;
        return tweens.To<float>(
            target,
            [prop] {
                ++prop->reads;
                return prop->value;
            },
            [prop](const float& v) {
                ++prop->writes;
                prop->value = v;
            },
            end, duration);
    }

    std::unordered_set<ObjectId> alive{1, 2, 3};
    TweenManager tweens{[this](ObjectId id) { return alive.contains(id); }};
};

}  // namespace engine::test
