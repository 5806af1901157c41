#pragma once
// One builder for every mode's play scene: the shell's objects (camera and
// backdrop, templates, sound players, effects, the canvas with titles,
// scores, buttons, tool bar, Crazy Time bar and panels, banners) are made
// here from the mode table; a mode's hook adds only its own objects (the
// board, its controller, its screen component and its own interface).
#include <string>

#include "play_screen/play_scene_refs.hpp"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace mode_table {
struct ModeEntry;
}

class CommonUIManager;

namespace play_screen {

// What the builder has made so far, handed to each step of the hook.
struct PlayScene {
    engine::Engine& engine;
    const mode_table::ModeEntry& mode;
    // Inactive holder of the scene's templates.
    engine::GameObject& templates;
    // The play screen's canvas, from AddStatus on.
    engine::GameObject* canvas = nullptr;
    // The shell's references; the hook sets InitManager, CtrlManager and
    // ClipArray, and may read the rest.
    PlaySceneRefs& refs;
};

// A mode's part of its play scene, called in this order.
class PlaySceneHook {
  public:
    virtual ~PlaySceneHook() = default;
    // Name of the object that carries the mode's play screen ("OneUIManager").
    virtual std::string ScreenName() const = 0;
    // Templates of the mode's own (tiles, bursts) under scene.templates.
    virtual void AddTemplates(PlayScene& scene) {}
    // The board builder and the controller with its touch area, both
    // inactive (the play screen shows them); sets refs.InitManager and
    // refs.CtrlManager.
    virtual void AddBoard(PlayScene& scene) = 0;
    // Adds the mode's play screen component to its (inactive) object.
    virtual CommonUIManager& AddScreen(engine::GameObject& screenObject) = 0;
    // The mode's own interface between the scores and the Crazy Time bar.
    virtual void AddStatus(PlayScene& scene) {}
    // The mode's own panels, after the teaching panel.
    virtual void AddPanels(PlayScene& scene) {}
    // Last: the mode's sounds (refs.ClipArray) and its screen's own
    // references. The screen wakes right after.
    virtual void Finish(PlayScene& scene) {}
};

// Builds the play scene of mode with its hook.
void BuildPlayScene(engine::Engine& engine, const mode_table::ModeEntry& mode, PlaySceneHook& hook);

}  // namespace play_screen
