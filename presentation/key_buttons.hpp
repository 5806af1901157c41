#pragma once
// Keys that press an on-screen button: the key acts exactly as a click on the
// button's centre would, so a button that is hidden, disabled or covered by a
// panel or overlay ignores its key too.
namespace engine {
class Button;
class Engine;
}  // namespace engine

namespace presentation {

// True when a press on the button's centre would reach it: shown, enabled
// and not covered by a panel or overlay.
bool ClickReaches(const engine::Engine& engine, const engine::Button* button);
// Clicks the button when a press on its centre would reach it; true if it did.
bool PressButtonByKey(const engine::Engine& engine, engine::Button* button);

}  // namespace presentation
