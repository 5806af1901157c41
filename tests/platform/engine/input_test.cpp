// Touch phases per frame, and routing of presses: interface buttons and
// panels first, then the front-most touch area, which keeps the drag and the
// release of its press wherever the finger goes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/camera.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/touch_area.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"

namespace {

using namespace engine;

// Scripts pointer calls against a real Engine, advances it in fixed frames and checks what
// touches, areas and buttons saw. A pointer call shows its effect in the next Step, so the tests
// alternate the two and read results after the Step. The fixture supplies the tagged camera that
// turns world points into the screen points the pointer calls take, and a Recorder logs the
// callbacks of the area on its own object. The last two tests leave routing aside and check the
// camera's conversions and how Step clamps, scales and halts time.
constexpr float kFrame = 1.0f / 60.0f;

struct Recorder : Component {
    std::vector<std::string> events;
    // Runs parallel to events: entry i is the touch count seen from inside callback i, which
    // cannot be read back once the Step is over.
    std::vector<int> touchCounts;
    void OnTouchDown() override { Note("down"); }
    void OnTouchDrag() override { Note("drag"); }
    void OnTouchUp() override { Note("up"); }
    void Note(const char* what) {
        events.push_back(what);
        touchCounts.push_back(engine().input().touchCount());
    }
};

class InputFixture : public ::testing::Test {
protected:
    // The camera must exist before Screen() is called, since that helper goes through
    // e.mainCamera().
    InputFixture() {
        GameObject& cam = e.CreateObject("Main Camera");
        cam.SetTag("MainCamera");
        cam.AddComponent<Camera>();
    }
    Vec2 Screen(float x, float y) { return e.mainCamera()->WorldToScreenPoint({x, y, 0}); }
    // Places a 2 by 2 touch area and returns the Recorder on the same object. Areas that share a
    // centre are told apart by z alone.
    Recorder& Area(const char* name, Vec2 centre, float z = 0) {
        GameObject& o = e.CreateObject(name);
        o.SetLocalPosition({centre.x, centre.y, z});
        o.AddComponent<TouchArea>(Vec2{2, 2});
        return o.AddComponent<Recorder>();
    }
    Engine e;
};

TEST_F(InputFixture, PhasesBeganStationaryMovedEndedWithEndingTouchCounted) {
    e.input().PointerDown({10, 10});
    // A tap shorter than a frame must not vanish: Began is reported in the first Step, Ended is
    // held over to the second, and the third has no touch left.
    e.input().PointerUp();  // down and up before one frame still give two frames
    e.Step(kFrame);
    ASSERT_EQ(e.input().touchCount(), 1);
    EXPECT_EQ(e.input().GetTouch(0).phase, TouchPhase::Began);
    e.Step(kFrame);
    ASSERT_EQ(e.input().touchCount(), 1);
    EXPECT_EQ(e.input().GetTouch(0).phase, TouchPhase::Ended);
    e.Step(kFrame);
    EXPECT_EQ(e.input().touchCount(), 0);

    e.input().PointerDown({10, 10});
    e.Step(kFrame);
    e.Step(kFrame);
    EXPECT_EQ(e.input().GetTouch(0).phase, TouchPhase::Stationary);
    e.input().PointerMove({20, 10});
    e.Step(kFrame);
    EXPECT_EQ(e.input().GetTouch(0).phase, TouchPhase::Moved);
    // The delta is the movement since the previous frame: x goes from 10 to 20, so 10.
    EXPECT_FLOAT_EQ(e.input().GetTouch(0).deltaPosition.x, 10);
}

TEST_F(InputFixture, DragAndReleaseGoToTheAreaThatGotThePress) {
    Recorder& left = Area("Left", {-3, 0});
    Recorder& right = Area("Right", {3, 0});
    e.input().PointerDown(Screen(-3, 0));
    e.Step(kFrame);
    // The finger is now over Right, yet the drag and the later release still belong to Left, which
    // took the press.
    e.input().PointerMove(Screen(3, 0));
    e.Step(kFrame);
    e.input().PointerUp();
    e.Step(kFrame);
    EXPECT_EQ(left.events, (std::vector<std::string>{"down", "drag", "up"}));
    EXPECT_EQ(left.touchCounts.back(), 1);  // the release frame still counts the touch
    EXPECT_TRUE(right.events.empty());
}

TEST_F(InputFixture, DisabledAreaTakesNoPressButKeepsTheOneItHas) {
    Recorder& area = Area("Board", {0, 0});
    area.gameObject().GetComponent<TouchArea>()->SetEnabled(false);
    e.input().PointerDown(Screen(0, 0));
    e.Step(kFrame);
    e.input().PointerUp();
    e.Step(kFrame);
    EXPECT_TRUE(area.events.empty());

    area.gameObject().GetComponent<TouchArea>()->SetEnabled(true);
    e.input().PointerDown(Screen(0, 0));
    e.Step(kFrame);
    // Disabling stops new presses only. The area already owns this one, so its release must still
    // arrive or the press would never be finished.
    area.gameObject().GetComponent<TouchArea>()->SetEnabled(false);  // a move starts
    e.input().PointerUp();
    e.Step(kFrame);
    EXPECT_EQ(area.events, (std::vector<std::string>{"down", "up"}));
}

TEST_F(InputFixture, FrontMostAreaWins) {
    Recorder& back = Area("Back", {0, 0}, 1);
    // The lower z is the one in front. It is also created second, while Back comes first.
    Recorder& front = Area("Front", {0, 0}, -1);
    e.input().PointerDown(Screen(0, 0));
    e.Step(kFrame);
    EXPECT_TRUE(back.events.empty());
    EXPECT_EQ(front.events.size(), 1u);
}

TEST_F(InputFixture, ButtonsAndPanelsCatchPressesBeforeTheWorld) {
    Recorder& board = Area("Board", {0, 0});
    GameObject& canvasObject = e.CreateObject("Canvas");
    canvasObject.AddComponent<Canvas>();
    GameObject& buttonObject = e.CreateObject("PressMe", &canvasObject);
    buttonObject.AddComponent<Image>("", Vec2{200, 100});
    auto& button = buttonObject.AddComponent<Button>();
    int clicks = 0;
    button.AddListener([&] { ++clicks; });
    auto& canvas = *canvasObject.GetComponent<Canvas>();
    const Vec2 centre = canvas.CanvasToScreen({0, 0});

    // Press, move and release each get a Step of their own, so the button sees the pointer at the
    // second position before it is let go.
    auto clickAt = [&](Vec2 down, Vec2 up) {
        e.input().PointerDown(down);
        e.Step(kFrame);
        e.input().PointerMove(up);
        e.Step(kFrame);
        e.input().PointerUp();
        e.Step(kFrame);
    };
    clickAt(centre, centre);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(board.events.empty());

    // A point 300 units out on both axes is well off the 200 by 100 button at the canvas centre.
    clickAt(centre, canvas.CanvasToScreen({300, 300}));  // released elsewhere: no click
    EXPECT_EQ(clicks, 1);

    button.interactable = false;  // a disabled button still blocks the board
    clickAt(centre, centre);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(board.events.empty());

    // With the button inactive nothing in the interface covers the centre, so the same click now
    // reaches the board. The log was empty until here, so its first entry comes from this press.
    buttonObject.SetActive(false);
    clickAt(centre, centre);
    EXPECT_EQ(board.events.front(), "down");
}

TEST_F(InputFixture, CameraConversionRoundTrips) {
    Camera& cam = *e.mainCamera();
    const Vec3 w = cam.ScreenToWorldPoint({0, 0});
    // Screen point (0, 0) is the lower left corner. The view reaches 10 units down from the
    // centre, and 10 * 750 / 1334, about 5.62, to the left.
    EXPECT_NEAR(w.y, -10.0f, 1e-4);
    EXPECT_NEAR(w.x, -10.0f * 750.0f / 1334.0f, 1e-4);
    const Vec2 s = cam.WorldToScreenPoint({-4.2f, 2.2f, 0});
    const Vec3 back = cam.ScreenToWorldPoint(s);
    EXPECT_NEAR(back.x, -4.2f, 1e-4);
    EXPECT_NEAR(back.y, 2.2f, 1e-4);
}

TEST(Time, ClampAndScaleAndBackground) {
    Engine e;
    e.Step(5.0f);  // a stall
    // Only the frame delta is clamped; the real-time clock still advances by the full 5 seconds.
    EXPECT_FLOAT_EQ(e.time().unscaledDeltaTime, e.time().maximumDeltaTime);
    EXPECT_NEAR(e.time().realtimeSinceStartup, 5.0, 1e-6);
    e.time().timeScale = 0.5f;
    e.Step(0.1f);
    EXPECT_FLOAT_EQ(e.time().deltaTime, 0.05f);

    struct Counter : Component {
        int updates = 0;
        std::vector<bool> pauses;
        void Update() override { ++updates; }
        void OnApplicationPause(bool p) override { pauses.push_back(p); }
    };
    auto& c = e.CreateObject("C").AddComponent<Counter>();
    // Lets the counter start and update once before the baseline is taken.
    e.Step(0.1f);
    const int before = c.updates;
    const long frames = e.time().frameCount;
    e.SetApplicationPaused(true);
    // While paused, a Step neither updates components nor counts as a frame, so ten of them leave
    // both numbers alone.
    for (int i = 0; i < 10; ++i) e.Step(1.0f);
    EXPECT_EQ(c.updates, before);
    EXPECT_EQ(e.time().frameCount, frames);
    e.SetApplicationPaused(false);
    e.Step(0.1f);
    EXPECT_EQ(c.updates, before + 1);
    EXPECT_EQ(c.pauses, (std::vector<bool>{true, false}));
}

}  // namespace
