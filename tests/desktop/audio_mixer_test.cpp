// Without a sound card the mixer stays silent and never fails, and the
// sources' one-shot queues are still drained so they cannot pile up.
#include "platform/desktop/audio_mixer.hpp"

#include <gtest/gtest.h>

#include "platform/audio/audio_source.hpp"
#include "platform/desktop/desktop.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/resources.hpp"

namespace {

TEST(AudioMixer, SilentWithoutDeviceAndDrainsOneShots) {
    ::setenv("SDL_AUDIODRIVER", "none-such", 1);  // no device, whatever the machine has
    engine::Engine e;
    desktop::RegisterGeneratedAssets(e.resources());
    desktop::AudioMixer mixer(e.resources());
    EXPECT_FALSE(mixer.active());
    engine::GameObject& o = e.CreateObject("Music");
    auto& source = o.AddComponent<engine::AudioSource>();
    source.clip = "Audio/bgm";
    source.loop = true;
    e.Step(1.0f / 60.0f);
    source.Play();
    source.PlayOneShot("Audio/click");
    source.PlayOneShot("Audio/none");
    mixer.Sync(e);
    EXPECT_TRUE(source.TakeOneShots().empty());
    mixer.SetPaused(true);
    e.Destroy(o);
    e.Step(1.0f / 60.0f);
    mixer.Sync(e);
    ::unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
