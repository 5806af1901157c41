#pragma once
// Wake-ups for what animates itself on the animation clock
// (Time::animationDeltaTime: game time times the play screens' animation
// speed), so that a window which sleeps while nothing moves still shows it.
namespace engine {
class Engine;
}

namespace presentation {

// Asks for a frame once `seconds` of animation time have passed (0: the next
// frame); nothing while that clock stands still (time scale or speed 0).
void WakeAfterAnimation(engine::Engine& engine, double seconds);

}  // namespace presentation
