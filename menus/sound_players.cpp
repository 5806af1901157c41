/*
 * Creates one object for looping music and one for the button click. Each gets its audio source,
 * with the clip set, before its manager, so the source is in place when the manager is attached.
 */
#include "menus/sound_players.hpp"

#include "platform/audio/audio_source.hpp"
#include "platform/engine/engine.hpp"
#include "presentation/btn_music_manager.hpp"
#include "presentation/music_manager.hpp"

namespace menus {

void AddSoundPlayers(engine::Engine& engine) {
    engine::GameObject& music = engine.CreateObject("MusicManager");
    auto& musicSource = music.AddComponent<engine::AudioSource>();
    musicSource.clip = "Audio/bgm";
    musicSource.loop = true;
    music.AddComponent<MusicManager>();

    engine::GameObject& click = engine.CreateObject("BtnMusicManager");
    click.AddComponent<engine::AudioSource>().clip = kClickClip;
    click.AddComponent<BtnMusicManager>();
}

}  // namespace menus
