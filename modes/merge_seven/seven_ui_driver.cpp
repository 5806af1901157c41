// The play screen's answers to the headless driver: the waiting piece for
// `dump`, and `place` and `turn` as real finger gestures in simulated time.
#include "core/global_manager.hpp"
#include "modes/merge_seven/merge_seven_piece.hpp"
#include "modes/merge_seven/seven_ctrl_manager.hpp"
#include "modes/merge_seven/seven_init_manager.hpp"
#include "modes/merge_seven/seven_ui_manager.hpp"
#include "platform/engine/camera.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/input.hpp"

namespace {

using merge_seven::Form;

constexpr float kFrame = 1.0f / 60.0f;

int FramesFor(float seconds) { return static_cast<int>(seconds / kFrame + 0.5f); }

}  // namespace

std::optional<std::vector<int>> SevenUIManager::Offer() const {
    if (!seven_.init || !seven_.ctrl || !seven_.init->built()) return std::nullopt;
    using Phase = SevenCtrlManager::Phase;
    const Phase phase = seven_.ctrl->phase();
    // Once landed the piece is on the board; nothing waits until the next offer.
    if (phase == Phase::Resolving || phase == Phase::Rescanning || phase == Phase::Over)
        return std::nullopt;
    const merge_seven::Offer& offer = seven_.init->offer();
    engine::GameObject* holder = offer.form == Form::One   ? seven_.init->NewChessArray[0]
                                 : offer.form == Form::Two ? seven_.init->NewChessArray[1]
                                                           : nullptr;
    if (!holder) return std::nullopt;
    std::vector<int> numbers;
    for (std::size_t k = 0; k < holder->childCount(); ++k)
        numbers.push_back(SevenInitManager::NumberOf(holder->GetChild(k)));
    return numbers;
}

// ------------------------------------------------------------------ the driver's gestures

bool SevenUIManager::Place(int i, int j, std::string& error) {
    SevenInitManager* init = seven_.init;
    SevenCtrlManager* ctrl = seven_.ctrl;
    if (!init || !ctrl || !init->built() || !ctrl->TouchEnabled() || !ctrl->TakesPiece() ||
        !ctrl->isActiveAndEnabled()) {
        error = "no piece is waiting";
        return false;
    }
    if (i < 0 || i >= kBoardColumns || j < 0 || j >= kBoardRows) {
        error = "no board cell [" + std::to_string(i) + ", " + std::to_string(j) + "]";
        return false;
    }
    const Form form = init->offer().form;
    engine::GameObject* holder =
        form == Form::Two ? init->NewChessArray[1] : init->NewChessArray[0];
    engine::Camera* camera = engine().mainCamera();
    if (!holder || !camera || form == Form::None) {
        error = "no piece is waiting";
        return false;
    }
    const merge_seven::Point finger = merge_seven::FingerPointFor({i, j}, form, ctrl->HolderPose());
    const engine::Vec3 start = holder->position();
    // Everything below runs the engine; nothing of this screen is used after it.
    engine::Engine& e = engine();
    auto screen = [camera](float x, float y) { return camera->WorldToScreenPoint({x, y, 0.0f}); };
    auto frames = [&e](int n) {
        for (int k = 0; k < n; ++k) e.Step(kFrame);
    };
    e.input().PointerDown(screen(start.x, start.y));
    frames(1);
    if (form == Form::Two) {
        // Out of the tap zone first, so that the release never counts as a tap.
        e.input().PointerMove(screen(start.x, start.y + 2.0f * merge_seven::kMoveDelta));
        frames(1);
    }
    e.input().PointerMove(screen(finger.x, finger.y));
    frames(1);
    // Wait until the piece has caught up with the finger.
    frames(FramesFor(form == Form::Two ? merge_seven::kPairPickUp + 0.05f
                                       : merge_seven::kSinglePickUp + 0.05f));
    e.input().PointerUp();
    frames(1);
    return true;
}

bool SevenUIManager::Turn(std::string& error) {
    SevenInitManager* init = seven_.init;
    SevenCtrlManager* ctrl = seven_.ctrl;
    if (!init || !ctrl || !init->built() || !ctrl->TouchEnabled() || !ctrl->TakesPiece() ||
        !ctrl->isActiveAndEnabled() || init->offer().form != Form::Two || !init->NewChessArray[1]) {
        error = "no pair is waiting";
        return false;
    }
    engine::Camera* camera = engine().mainCamera();
    if (!camera) {
        error = "no camera in the scene";
        return false;
    }
    const engine::Vec3 at = init->NewChessArray[1]->position();
    engine::Engine& e = engine();
    e.input().PointerDown(camera->WorldToScreenPoint({at.x, at.y, 0.0f}));
    e.Step(kFrame);
    e.input().PointerUp();
    e.Step(kFrame);
    return true;
}
