/*
 * Plays the Crazy Time sounds through an audio source the caller supplies, and reads the
 * first-time value once, on creation. PlaySound turns a sound number into a name, the name into a
 * resource path, and remembers paths that were found in clipMap.
 */
#include "presentation/crazy_time_manager.hpp"

#include "core/game_singletons.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/resources.hpp"
#include "platform/store/settings_store.hpp"
#include "presentation/sound_setting.hpp"

const std::array<std::string, 7> CrazyTimeManager::CrazyTimeShowFirst{
    "CrazyTimeMode_0_ShowFirst", "CrazyTimeMode_1_ShowFirst", "CrazyTimeMode_2_ShowFirst",
    "CrazyTimeMode_3_ShowFirst", "CrazyTimeMode_4_ShowFirst", "CrazyTimeMode_5_ShowFirst",
    "CrazyTimeMode_6_ShowFirst"};

CrazyTimeManager& CrazyTimeManager::instance() {
    // The constructor is private, so the object is made with new inside this member's lambda,
    // where std::make_unique would have no access.
    return GameSingletons::Get<CrazyTimeManager>(
        [] { return std::unique_ptr<CrazyTimeManager>(new CrazyTimeManager()); });
}

void CrazyTimeManager::ResetInstance() { GameSingletons::Reset(); }

CrazyTimeManager::CrazyTimeManager() {
    engine::Engine* e = engine::Engine::Current();
    // Without a running engine there is no store to read, and crazyTimeFirstTime keeps its 0.
    if (!e) return;
    auto& prefs = e->prefs();
    if (!prefs.HasKey(crazyTimeFirstTimeKey)) prefs.SetInt(crazyTimeFirstTimeKey, 0);
    crazyTimeFirstTime = prefs.GetInt(crazyTimeFirstTimeKey);
}

void CrazyTimeManager::PlaySound(int sound, engine::AudioSource* audio) {
    if (!presentation::SoundOn() || !audio) return;
    // The enum reaches 4 but soundName has three entries, so 3 and 4 stop here without a sound.
    if (sound < 0 || sound >= static_cast<int>(soundName.size())) return;
    const std::string& name = soundName[static_cast<std::size_t>(sound)];
    std::string clip;
    if (auto it = clipMap.find(name); it != clipMap.end()) {
        clip = it->second;
    } else {
        engine::Engine* e = engine::Engine::Current();
        const std::string path = "Audio/" + name;
        // A failed lookup is not cached, so the next call tries the resource again.
        if (!e || !e->resources().HasClip(path)) return;
        clipMap[name] = path;
        clip = path;
    }
    audio->clip = clip;
    audio->Play();
}
