#pragma once
// The objects of a play scene that the play screen works with, set once by
// the scene builder (play_screen/play_scene_builder.hpp).
#include <string>
#include <vector>

namespace engine {
class AudioSource;
class Button;
class Camera;
class GameObject;
class Image;
class ParticleSystem;
class SpriteRenderer;
class Text;
}  // namespace engine

struct PlaySceneRefs {
    engine::GameObject* ModeCh = nullptr;  // shown only in the Chinese interface
    engine::GameObject* ModeEn = nullptr;  // shown only in the English interface
    engine::GameObject* RestartPanel = nullptr;
    engine::Button* ReStartButton = nullptr;       // opens the restart panel (R)
    engine::Button* PressRestartButton = nullptr;  // the panel's yes (Enter)
    engine::Text* RestartPanelTxt = nullptr;
    engine::GameObject* ToolPanel = nullptr;
    engine::Text* ToolPanelTxt = nullptr;
    engine::Image* ToolImage = nullptr;
    engine::GameObject* FreePanel = nullptr;
    engine::Text* FreePanelTimeTxt = nullptr;
    std::vector<engine::Image*> FreePanelToolImage;
    engine::GameObject* VideoImage = nullptr;
    engine::Button* WatchVideoBtn = nullptr;
    engine::GameObject* TeachPanel = nullptr;
    engine::Image* TeachOnePic = nullptr;
    engine::Image* TeachTwoPic = nullptr;
    engine::GameObject* PopTips = nullptr;  // floating text template (a text mesh object)
    engine::Camera* ScciorCamera = nullptr;
    engine::GameObject* ScciorBackground = nullptr;
    engine::Text* ScoreLanguageTxt = nullptr;
    engine::Text* ScoreTxt = nullptr;
    engine::Text* BestScoreLanguageTxt = nullptr;
    engine::Text* BestScoreTxt = nullptr;
    engine::Text* NewGameTxt = nullptr;
    engine::Text* ReturnMainTxt = nullptr;
    engine::Text* TotalScciorTxt = nullptr;
    engine::Text* TotalFreashTxt = nullptr;
    engine::Text* TotalNextOneTxt = nullptr;    // Merge Seven only
    engine::Image* SoundBtn = nullptr;          // the sound button's picture
    engine::GameObject* InitManager = nullptr;  // the board builder's object (tiles below it)
    engine::GameObject* CtrlManager = nullptr;  // the controller's object (the touch area)
    engine::Button* ScciorBtn = nullptr;
    engine::Button* FreashBtn = nullptr;
    engine::GameObject* Good = nullptr;                   // the praise banner
    engine::AudioSource* ScoreMusicManager = nullptr;     // praise sounds
    engine::AudioSource* OprationMusicManager = nullptr;  // move sounds
    engine::AudioSource* crazyTimeAudio = nullptr;
    std::vector<std::string> ClipArray;  // the mode's move sounds
    engine::Text* popUp = nullptr;       // text of the message pop-up (its parent is the pop-up)
    engine::GameObject* crazyTimePanel = nullptr;
    engine::Text* crazyTimeContent = nullptr;
    engine::Text* crazyTimeWatch = nullptr;
    engine::Text* crazyTitle = nullptr;
    engine::SpriteRenderer* playingBackground = nullptr;
    engine::ParticleSystem* crazyParticle = nullptr;
    engine::GameObject* scrollPrefab = nullptr;

    // The shell's own readouts of the states above.
    engine::Text* CrazyTimeBarTxt = nullptr;      // the bar's label
    engine::Text* CrazyTimeSecondsTxt = nullptr;  // seconds left, while Crazy Time runs
    engine::Text* ScciorLeftTxt = nullptr;        // uses left in this game, on the button
    engine::Text* FreashLeftTxt = nullptr;
    engine::Text* ScciorStockTxt = nullptr;   // caption of TotalScciorTxt
    engine::Text* FreashStockTxt = nullptr;   // caption of TotalFreashTxt
    engine::GameObject* ScciorTip = nullptr;  // the scissors view's instruction
    engine::Text* ScciorTipTxt = nullptr;
    engine::Text* FreePanelTxt = nullptr;      // what the free panel's video gives
    engine::Text* FreePanelWaitTxt = nullptr;  // caption of the cooldown clock
    engine::Text* WatchVideoTxt = nullptr;     // label of the free panel's video button
};
