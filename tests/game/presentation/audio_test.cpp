// The sound players: the first start turns sound on, one music player for
// the whole run, the switch governing music, clicks and Crazy Time sounds,
// and the fade between the two tracks.
#include <gtest/gtest.h>

#include "platform/audio/audio_source.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/resources.hpp"
#include "platform/store/settings_store.hpp"
#include "presentation/btn_music_manager.hpp"
#include "presentation/crazy_time_manager.hpp"
#include "presentation/music_manager.hpp"

namespace {

// Seconds() counts 60 frames to the second, so this step and that factor must change together.
constexpr float kFrame = 1.0f / 60.0f;

// Gives 4410 zero samples at 44100 per second, a tenth of a second. It is registered as a
// function, so each clip can produce its samples on request.
engine::Samples Silence() { return engine::Samples{44100, std::vector<float>(4410, 0.0f)}; }

// Each test gets its own engine, but CrazyTimeManager is a singleton that outlives it, so it is
// reset on both sides of a test to keep state from leaking into the next one.
class Audio : public ::testing::Test {
  protected:
    Audio() {
        CrazyTimeManager::ResetInstance();
        // "Audio/timeCnt" and "Audio/none" are left out on purpose: later tests use them as clips
        // that cannot be found.
        for (const char* clip : {"Audio/bgm", "Audio/crazybgm", "Audio/click", "Audio/crazytime"}) {
            e.resources().RegisterClip(clip, 20.0f, Silence);
        }
        e.scenes().Register("Play", [this](engine::Engine& en) { Build(en); });
    }
    ~Audio() override { CrazyTimeManager::ResetInstance(); }

    // Runs on every load of "Play", so a second load creates a second pair of players; the test of
    // later scenes depends on that. Each AudioSource is added before its manager, so it is already
    // there when the manager starts.
    void Build(engine::Engine& en) {
        engine::GameObject& music = en.CreateObject("MusicManager");
        auto& source = music.AddComponent<engine::AudioSource>();
        source.clip = "Audio/bgm";
        source.loop = true;
        music.AddComponent<MusicManager>();
        engine::GameObject& click = en.CreateObject("BtnMusicManager");
        click.AddComponent<engine::AudioSource>().clip = "Audio/click";
        click.AddComponent<BtnMusicManager>();
    }
    // The two frames let the scene be built and its components start before a test looks at them.
    void Load() {
        e.scenes().LoadScene("Play");
        Frames(2);
    }
    void Frames(int n) {
        for (int k = 0; k < n; ++k) e.Step(kFrame);
    }
    // Adding 0.5 rounds to the nearest frame: 0.07 s is 4.2 frames and runs 4, and a product just
    // under a whole number does not lose a frame.
    void Seconds(float s) { Frames(static_cast<int>(s * 60.0f + 0.5f)); }
    // Valid only after Load(), since it dereferences the manager's Instance.
    engine::AudioSource& Music() { return *MusicManager::Instance->musicAudioSource; }

    engine::Engine e;
};

TEST_F(Audio, FreshInstallTurnsSoundOnAndPlaysTheMusic) {
    ASSERT_FALSE(e.prefs().HasKey("Sound"));
    Load();
    EXPECT_EQ(e.prefs().GetInt("Sound"), 1);
    EXPECT_TRUE(Music().isPlaying());
}

TEST_F(Audio, StoredSoundOffKeepsTheMusicSilent) {
    // The key must be stored before Load(), because the first start turns sound on when it is
    // missing.
    e.prefs().SetInt("Sound", 0);
    Load();
    EXPECT_FALSE(Music().isPlaying());
    BtnMusicManager::PlayBtn();
    EXPECT_FALSE(e.Find("BtnMusicManager")->GetComponent<engine::AudioSource>()->isPlaying());
}

TEST_F(Audio, LaterScenesKeepTheFirstPlayers) {
    Load();
    MusicManager* first = MusicManager::Instance;
    // isPlaying() would also be true after a restart, so the serial is compared to show that the
    // music ran on without a break.
    const int serial = Music().playSerial();
    e.scenes().LoadScene("Play");
    Frames(2);
    EXPECT_EQ(MusicManager::Instance, first);
    EXPECT_EQ(Music().playSerial(), serial);  // not restarted
    EXPECT_TRUE(Music().isPlaying());
    int players = 0;
    for (auto* m : e.FindObjectsOfType<MusicManager>()) players += m != nullptr;
    EXPECT_EQ(players, 1);
}

TEST_F(Audio, SwitchFollowsTheStoredKey) {
    Load();
    e.prefs().SetInt("Sound", 0);
    // PlayMusic() without arguments applies the stored key, so the test calls it after each
    // change.
    MusicManager::Instance->PlayMusic();
    EXPECT_FALSE(Music().isPlaying());
    e.prefs().SetInt("Sound", 1);
    MusicManager::Instance->PlayMusic();
    EXPECT_TRUE(Music().isPlaying());
    EXPECT_EQ(Music().clip, "Audio/bgm");
}

TEST_F(Audio, CrazyTimeMusicFadesOutAndIn) {
    Load();
    // Track 1, not looped, with 0.1 s for each fade. After 3 frames (0.05 s) the old clip is still
    // fading out; after 7 (about 0.117 s) the clip has been swapped and the new one is still
    // quiet; after 16 (about 0.267 s) both fades are over and the volume is back at 1.
    MusicManager::Instance->PlayMusic(1, false, 0.1f, 0.1f);
    Seconds(0.05f);
    EXPECT_LT(Music().volume, 1.0f);
    EXPECT_EQ(Music().clip, "Audio/bgm");
    Seconds(0.07f);
    EXPECT_EQ(Music().clip, "Audio/crazybgm");
    EXPECT_FALSE(Music().loop);
    EXPECT_LT(Music().volume, 0.9f);
    Seconds(0.15f);
    EXPECT_FLOAT_EQ(Music().volume, 1.0f);
    EXPECT_TRUE(Music().isPlaying());
}

TEST_F(Audio, CrazyTimeMusicSwitchesSilentlyWithSoundOff) {
    Load();
    e.prefs().SetInt("Sound", 0);
    MusicManager::Instance->PlayMusic();
    MusicManager::Instance->PlayMusic(1, false, 0.1f, 0.1f);
    // Longer than both fades together (0.2 s), so the swap must be done even though nothing is
    // playing.
    Seconds(0.4f);
    EXPECT_EQ(Music().clip, "Audio/crazybgm");
    EXPECT_FALSE(Music().isPlaying());
}

TEST_F(Audio, GetAudioClipKnowsOnlyRegisteredTracks) {
    Load();
    EXPECT_EQ(MusicManager::Instance->GetAudioClip(1), "Audio/crazybgm");
    EXPECT_FALSE(MusicManager::Instance->GetAudioClip(5).has_value());
    // There are two ways to get no clip: index 5 has no entry at all, while index 2 now has a path
    // that was never registered as a resource.
    MusicManager::Instance->audioPathDict[2] = "Audio/none";
    EXPECT_FALSE(MusicManager::Instance->GetAudioClip(2).has_value());
}

TEST_F(Audio, CrazyTimeSoundsNeedSoundOnAndAClip) {
    Load();
    engine::GameObject& o = e.CreateObject("CrazyAudio");
    auto& player = o.AddComponent<engine::AudioSource>();
    auto& crazy = CrazyTimeManager::instance();
    EXPECT_EQ(e.prefs().GetInt("CrazyTimeFirstTime"), 0);
    // Checked as well as the value, because it shows that the 0 was really written.
    EXPECT_TRUE(e.prefs().HasKey("CrazyTimeFirstTime"));
    // Sound is on here, so the silence comes from the missing clip and not from the switch.
    crazy.PlaySound(static_cast<int>(CrazyTimeSound::COUNTDOWN),
                    &player);  // "Audio/timeCnt" absent
    EXPECT_FALSE(player.isPlaying());
    crazy.PlaySound(static_cast<int>(CrazyTimeSound::CRAZY_OVER_1), &player);  // no such sound
    EXPECT_FALSE(player.isPlaying());
    e.prefs().SetInt("Sound", 0);
    // The same call is made with sound off and then on, so the switch alone accounts for the
    // different result.
    crazy.PlaySound(crazy.crazySoundIndex, &player);
    EXPECT_FALSE(player.isPlaying());
    e.prefs().SetInt("Sound", 1);
    crazy.PlaySound(crazy.crazySoundIndex, &player);
    EXPECT_TRUE(player.isPlaying());
    EXPECT_EQ(player.clip, "Audio/crazytime");
}

}  // namespace
