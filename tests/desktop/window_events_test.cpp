// Window events as the player makes them: clicks and touches land where the
// picture shows them (bars, HiDPI), keys reach the game, and minimising or
// focus loss sends the game to the background and back.
#include "platform/desktop/window_events.hpp"

#include <gtest/gtest.h>

#include "platform/engine/engine.hpp"

namespace {

using desktop::WindowEvents;
using engine::TouchPhase;

// Coordinates are in window units, not pixels. SDL_Event is a union, so they go into the member
// that belongs to the type. Zeroing the event leaves its mouse id at 0, which differs from the id
// SDL gives to mouse events it makes from touches.
SDL_Event Mouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
    }
    return e;
}

SDL_Event Window(Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    return e;
}

// The key is given by its keycode alone; the scancode stays zero. SDL sets repeat on the further
// key-down events that a held key produces.
SDL_Event Key(Uint32 type, SDL_Keycode key, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    e.key.repeat = repeat;
    return e;
}

// SDL gives finger positions as fractions of the window, 0 to 1 from the top left, unlike the
// mouse's window units.
SDL_Event Finger(Uint32 type, SDL_TouchID device, SDL_FingerID finger, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = device;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

class WindowEventsTest : public ::testing::Test {
  protected:
    WindowEventsTest() {
        // A HiDPI window 600 × 400 units (1200 × 800 pixels): the picture is
        // 450 × 800 pixels with bars of 375 pixels on either side.
        const desktop::Viewport vp = desktop::FitViewport(1200, 800);
        events.SetLayout({600, 400}, {1200, 800}, vp);
        // The engine's screen is the picture, 450 × 800, and not the whole output. Touch positions
        // are therefore counted from the picture's edge, with the bars taken off.
        engine.SetScreenSize({static_cast<float>(vp.w), static_cast<float>(vp.h)});
        // Stands in for asking about real devices, so the tests run without a touch screen. The
        // lambda can name kScreen without a capture because it is a static constant.
        events.isScreenTouch = [](SDL_TouchID id) { return id == kScreen; };
    }
    static constexpr SDL_TouchID kScreen = 7, kTouchpad = 8;
    // Input handed to events is looked at after a Step, so the tests call this between handling an
    // event and checking its touch phase or key state.
    void Frame() { engine.Step(1.0f / 60.0f); }
    engine::Engine engine;
    // Declared after engine because it is built from it; it is also destroyed first.
    WindowEvents events{engine};
};

TEST_F(WindowEventsTest, ClickBecomesATouchInScreenPixels) {
    events.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 300, 100));  // pixel (600, 200)
    Frame();
    ASSERT_EQ(engine.input().touchCount(), 1);
    const engine::Touch& t = engine.input().GetTouch(0);
    EXPECT_EQ(t.fingerId, 0);
    EXPECT_EQ(t.phase, TouchPhase::Began);
    EXPECT_FLOAT_EQ(t.position.x, 600 - 375);
    EXPECT_FLOAT_EQ(t.position.y, 800 - 200) << "origin at the bottom";
    // 310 units are 620 pixels, and less the bar of 375 that is 245 in the picture.
    events.Handle(Mouse(SDL_MOUSEMOTION, 310, 100));
    Frame();
    EXPECT_EQ(engine.input().GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_FLOAT_EQ(engine.input().GetTouch(0).position.x, 620 - 375);
    events.Handle(Mouse(SDL_MOUSEBUTTONUP, 310, 100));
    Frame();
    EXPECT_EQ(engine.input().GetTouch(0).phase, TouchPhase::Ended);
}

TEST_F(WindowEventsTest, PressesOnTheBarsAndStrayMovesAreNoTouches) {
    events.Handle(Mouse(SDL_MOUSEMOTION, 300, 100));
    // 50 units are pixel 100, left of the picture's edge at 375. The move before it comes with no
    // button down, so it must not start a touch either.
    events.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 50, 100));  // on the left bar
    events.Handle(Mouse(SDL_MOUSEBUTTONUP, 50, 100));
    Frame();
    Frame();
    EXPECT_EQ(engine.input().touchCount(), 0);
}

TEST_F(WindowEventsTest, TouchScreenFingersTouchButTouchpadsDoNot) {
    // The refused touchpad contact must not use up a finger number: SDL's fingers 41 and 42 still
    // become 0 and 1. Finger 41 at 0.25 is 200 pixels from the top, so its y is 800 - 200 = 600.
    events.Handle(Finger(SDL_FINGERDOWN, kTouchpad, 1, 0.5f, 0.5f));
    events.Handle(Finger(SDL_FINGERDOWN, kScreen, 41, 0.5f, 0.25f));
    events.Handle(Finger(SDL_FINGERDOWN, kScreen, 42, 0.5f, 0.75f));
    Frame();
    ASSERT_EQ(engine.input().touchCount(), 2);
    EXPECT_EQ(engine.input().GetTouch(0).fingerId, 0);
    EXPECT_FLOAT_EQ(engine.input().GetTouch(0).position.y, 600);
    EXPECT_EQ(engine.input().GetTouch(1).fingerId, 1);
    events.Handle(Finger(SDL_FINGERUP, kScreen, 41, 0.5f, 0.25f));
    Frame();
    EXPECT_EQ(engine.input().GetTouch(0).phase, TouchPhase::Ended);
}

TEST_F(WindowEventsTest, KeysReachTheGameWithoutRepeats) {
    events.Handle(Key(SDL_KEYDOWN, SDLK_ESCAPE));
    events.Handle(Key(SDL_KEYDOWN, SDLK_F1));
    events.Handle(Key(SDL_KEYDOWN, SDLK_a));
    events.Handle(Key(SDL_KEYDOWN, SDLK_b));
    Frame();
    EXPECT_TRUE(engine.input().GetKeyDown(engine::Key::Escape));
    EXPECT_TRUE(engine.input().GetKeyDown(engine::Key::Menu));
    EXPECT_TRUE(engine.input().GetKeyDown(engine::Key::A));
    events.Handle(Key(SDL_KEYDOWN, SDLK_ESCAPE, true));
    Frame();
    EXPECT_FALSE(engine.input().GetKeyDown(engine::Key::Escape)) << "a held key is one press";
    events.Handle(Key(SDL_KEYUP, SDLK_ESCAPE));
    Frame();
    EXPECT_TRUE(engine.input().GetKeyUp(engine::Key::Escape));
}

TEST_F(WindowEventsTest, ArrowsAndWsdReachTheGameAsTheirKeys) {
    const std::pair<SDL_Keycode, engine::Key> cases[] = {
        {SDLK_UP, engine::Key::Up},       {SDLK_DOWN, engine::Key::Down},
        {SDLK_LEFT, engine::Key::Left},   {SDLK_RIGHT, engine::Key::Right},
        {SDLK_w, engine::Key::W},         {SDLK_s, engine::Key::S},
        {SDLK_d, engine::Key::D},
    };
    for (const auto& [sdl, key] : cases) {
        events.Handle(Key(SDL_KEYDOWN, sdl));
        Frame();
        EXPECT_TRUE(engine.input().GetKeyDown(key)) << SDL_GetKeyName(sdl);
        // A is left out of the table so that this can check each key for being mistaken for it.
        EXPECT_FALSE(engine.input().GetKeyDown(engine::Key::A)) << SDL_GetKeyName(sdl);
        events.Handle(Key(SDL_KEYUP, sdl));
        Frame();
    }
}

TEST_F(WindowEventsTest, MinimisingAndFocusLossAreTheBackground) {
    struct Step {
        Uint8 event;
        bool background;
    };
    // The steps run in order on one engine, and each builds on the state before. Gaining focus
    // ends the background after a mere focus loss, but not after minimising, where the window has
    // to be restored first.
    const Step steps[] = {
        {SDL_WINDOWEVENT_FOCUS_LOST, true},
        {SDL_WINDOWEVENT_FOCUS_GAINED, false},
        {SDL_WINDOWEVENT_MINIMIZED, true},
        {SDL_WINDOWEVENT_FOCUS_GAINED, true},  // still minimised
        {SDL_WINDOWEVENT_RESTORED, false},
    };
    for (const Step& s : steps) {
        events.Handle(Window(s.event));
        // No Step is needed here: the paused state changes while the event is handled.
        EXPECT_EQ(engine.applicationPaused(), s.background) << "after event " << int(s.event);
    }
}

TEST_F(WindowEventsTest, LeavingMidPressEndsThePress) {
    events.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 300, 200));
    Frame();
    events.Handle(Window(SDL_WINDOWEVENT_FOCUS_LOST));
    // Focus is lost and regained within one frame. The press must still end, or the game would go
    // on seeing a finger that may have been lifted while the window was away.
    events.Handle(Window(SDL_WINDOWEVENT_FOCUS_GAINED));
    Frame();
    ASSERT_EQ(engine.input().touchCount(), 1);
    EXPECT_EQ(engine.input().GetTouch(0).phase, TouchPhase::Ended);
    events.Handle(Mouse(SDL_MOUSEBUTTONUP, 300, 200));  // the late release is ignored
    Frame();
    EXPECT_EQ(engine.input().touchCount(), 0);
}

TEST_F(WindowEventsTest, ClosingAndResizingAreReported) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_TRUE(events.Handle(quit).quit);
    // Handle reports what is needed in its result, and these tests check the one flag that belongs
    // to each event.
    EXPECT_TRUE(events.Handle(Window(SDL_WINDOWEVENT_SIZE_CHANGED)).relayout);
    EXPECT_TRUE(events.Handle(Window(SDL_WINDOWEVENT_EXPOSED)).repaint);
}

}  // namespace
