// The mixer mirrors the audio sources: play, loop, volume and mute, pause,
// stop and destruction. Without a sound card it stays silent and never
// fails, and the one-shot queues are drained either way.
#include "platform/desktop/audio_mixer.hpp"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "platform/audio/audio_source.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/resources.hpp"

namespace {

// Chooses the audio driver for the mixer made inside the scope.
class AudioDriver {
  public:
    explicit AudioDriver(const char* name) { ::setenv("SDL_AUDIODRIVER", name, 1); }
    ~AudioDriver() { ::unsetenv("SDL_AUDIODRIVER"); }
};

class MixerFixture : public ::testing::Test {
  protected:
    MixerFixture() {
        engine.resources().RegisterClip("test/tone", 1.0f, [] {
            engine::Samples s;
            for (int i = 0; i < s.rate; ++i) s.data.push_back(0.5f * std::sin(i * 0.06f));
            return s;
        });
        engine::GameObject& o = engine.CreateObject("Music");
        source = &o.AddComponent<engine::AudioSource>();
        source->clip = "test/tone";
        source->loop = true;
        engine.Step(1.0f / 60.0f);
    }
    // Volume of the one channel that plays, or -1 when none does.
    static int PlayingVolume() {
        for (int c = 0; c < Mix_AllocateChannels(-1); ++c) {
            if (Mix_Playing(c)) return Mix_Volume(c, -1);
        }
        return -1;
    }
    engine::Engine engine;
    engine::AudioSource* source = nullptr;
};

TEST_F(MixerFixture, SilentWithoutADeviceAndStillDrainsOneShots) {
    AudioDriver none("none-such");
    desktop::AudioMixer mixer(engine.resources());
    EXPECT_FALSE(mixer.active());
    source->Play();
    source->PlayOneShot("test/tone");
    mixer.Sync(engine);
    EXPECT_TRUE(source->TakeOneShots().empty());
    mixer.SetPaused(true);
    mixer.Sync(engine);
}

TEST_F(MixerFixture, FollowsTheSourceOnARealMixer) {
    AudioDriver dummy("dummy");  // SDL's device that plays into nothing
    desktop::AudioMixer mixer(engine.resources());
    if (!mixer.active()) GTEST_SKIP() << "SDL has no dummy audio driver here";
    mixer.Sync(engine);
    EXPECT_EQ(Mix_Playing(-1), 0) << "nothing plays before Play";

    source->volume = 0.5f;
    source->Play();
    mixer.Sync(engine);
    EXPECT_EQ(Mix_Playing(-1), 1);
    EXPECT_EQ(PlayingVolume(), MIX_MAX_VOLUME / 2);

    source->mute = true;  // the sound switch
    mixer.Sync(engine);
    EXPECT_EQ(PlayingVolume(), 0);
    source->mute = false;

    source->Pause();
    mixer.Sync(engine);
    EXPECT_EQ(Mix_Paused(-1), 1);
    source->UnPause();
    mixer.Sync(engine);
    EXPECT_EQ(Mix_Paused(-1), 0);

    source->Play();  // a restart replaces the voice, it does not add one
    mixer.Sync(engine);
    EXPECT_EQ(Mix_Playing(-1), 1);

    source->Stop();
    mixer.Sync(engine);
    EXPECT_EQ(Mix_Playing(-1), 0);

    source->Play();
    mixer.Sync(engine);
    engine.Destroy(source->gameObject());
    engine.Step(1.0f / 60.0f);
    mixer.Sync(engine);
    EXPECT_EQ(Mix_Playing(-1), 0) << "a destroyed source falls silent";
}

// The app in the background holds every voice, right from start-up (SDL_mixer
// marks a pause with the tick count, which is 0 in SDL's first millisecond).
TEST_F(MixerFixture, BackgroundHoldsEveryVoiceFromTheFirstFrame) {
    AudioDriver dummy("dummy");
    desktop::AudioMixer mixer(engine.resources());
    if (!mixer.active()) GTEST_SKIP() << "SDL has no dummy audio driver here";
    source->Play();
    mixer.Sync(engine);
    mixer.SetPaused(true);
    EXPECT_EQ(Mix_Paused(-1), 1);
    mixer.Sync(engine);  // a sync while away keeps the voice held
    EXPECT_EQ(Mix_Paused(-1), 1);
    source->PlayOneShot("test/tone");
    mixer.Sync(engine);
    EXPECT_EQ(Mix_Playing(-1), 1) << "no one-shot starts while away";
    mixer.SetPaused(false);
    mixer.Sync(engine);
    EXPECT_EQ(Mix_Paused(-1), 0);
    EXPECT_EQ(Mix_Playing(-1), 1);
}

}  // namespace
