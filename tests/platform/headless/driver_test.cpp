// The headless driver against a small test scene: every command family, the
// dump's fields, settle, and the error contract (line number, status 2).
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <streambuf>

#include "platform/engine/camera.hpp"
#include "platform/data_folder.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/touch_area.hpp"
#include "platform/headless/driver.hpp"
#include "platform/store/settings_store.hpp"
#include "platform/render/text_mesh.hpp"
#include "platform/tween/tween_bindings.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"

namespace {

using namespace engine;

// Counts presses on a board-like area and slides a marker when pressed.
struct Pad : Component {
    int downs = 0, ups = 0, drags = 0;
    // Set by BuildTestScene. The delayed call in OnTouchDown writes through it, so it must be set
    // before the first press.
    Text* label = nullptr;
    void OnTouchDown() override {
        ++downs;
        // Two kinds of pending work with different ends: the tween runs 0.5 s and the delayed call
        // comes at 0.25 s. A settle that watched only the call would stop with the marker halfway.
        MoveXTo(gameObject().GetChild(0), 3.0f, 0.5f);
        Invoke("Note", 0.25f, [this] { label->text = "pressed " + std::to_string(downs); });
    }
    void OnTouchDrag() override { ++drags; }
    void OnTouchUp() override { ++ups; }
};

// Builds the world side (camera, pad, marker) and the canvas side (label, hidden panel, button)
// that the scripts refer to by name. Renaming an object here breaks the scripts and the expected
// paths.
void BuildTestScene(Engine& e) {
    GameObject& cam = e.CreateObject("Main Camera");
    cam.SetTag("MainCamera");
    cam.AddComponent<Camera>();
    GameObject& pad = e.CreateObject("Pad");
    // The area has to take in (0, 0), (1, 1) and (0, 0.1), where the scripts press.
    pad.AddComponent<TouchArea>(Vec2{4, 4});
    // Has to stay the pad's first child, since Pad moves GetChild(0).
    e.CreateObject("Marker", &pad);
    auto& logic = pad.AddComponent<Pad>();

    GameObject& canvas = e.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    GameObject& label = e.CreateObject("Label", &canvas);
    label.SetLocalPosition({0, 400, 0});
    logic.label = &label.AddComponent<Text>("idle", 40);
    GameObject& panel = e.CreateObject("Restart_panel", &canvas);
    // Hidden at first, so a dump must leave it out and a click on it must be refused until
    // ShowPanel's listener opens it.
    panel.SetActive(false);
    GameObject& button = e.CreateObject("ShowPanel", &canvas);
    button.SetLocalPosition({0, -500, 0});
    button.AddComponent<Image>("", Vec2{200, 80});
    // The listener outlives this function, so it takes a copy of the pointer and no reference to a
    // local.
    GameObject* panelPtr = &panel;
    button.AddComponent<Button>().AddListener([panelPtr] { panelPtr->SetActive(true); });
}

class DriverFixture : public ::testing::Test {
protected:
    DriverFixture() {
        e.scenes().Register("Test", BuildTestScene);
        // Returning false is how the game side refuses a name; the driver turns that into its
        // "unknown mode" error.
        hooks.setMode = [this](const std::string& name) {
            if (name != "PlusOne" && name != "MatchTwo") return false;
            mode = name;
            return true;
        };
        // Centres of a 5 by 5 board with 2.1 between cells and rows going down. Cell [2, 1] gives
        // x = -4.2 + 4.2 = 0 and y = 2.2 - 2.1 = 0.1. Indexes outside 0 to 4 give nothing, which
        // the driver reports as "no board cell".
        hooks.cellCenter = [](int i, int j) -> std::optional<Vec2> {
            if (i < 0 || i > 4 || j < 0 || j > 4) return std::nullopt;
            return Vec2{-4.2f + 2.1f * i, 2.2f - 2.1f * j};
        };
        hooks.dumpGame = [this](nlohmann::json& j) { j["mode"] = mode; };
    }
    // Makes a new driver for each script, so only the engine, the hooks and the two streams carry
    // over between calls. Output and errors pile up in out and err unless a test clears them.
    int Run(const std::string& script) {
        Driver d(e, hooks, out, err);
        std::istringstream in(script);
        return d.Run(in);
    }
    // Takes the last line that is not empty, so output from earlier commands or scripts does not
    // matter. With no output at all the parse throws and the test fails.
    nlohmann::json LastJson() const {
        std::istringstream lines(out.str());
        std::string line, last;
        while (std::getline(lines, line)) {
            if (!line.empty()) last = line;
        }
        return nlohmann::json::parse(last);
    }
    Engine e;
    DriverHooks hooks;
    std::string mode = "None";
    std::ostringstream out, err;
};

TEST_F(DriverFixture, DumpCarriesTheDocumentedFields) {
    ASSERT_EQ(Run("scene Test\nmode PlusOne\ndump\n"), 0) << err.str();
    const auto j = LastJson();
    // Only the presence of these fields is checked here; the ones this small scene can fill are
    // compared below.
    for (const char* field : {"scene", "mode", "board", "canPressUI", "selectTool", "crazyTimeTime",
                              "texts", "active"}) {
        EXPECT_TRUE(j.contains(field)) << field;
    }
    EXPECT_EQ(j["scene"], "Test");
    EXPECT_EQ(j["mode"], "PlusOne");
    EXPECT_EQ(j["texts"]["Label"], "idle");
    const auto& active = j["active"];
    // Active objects are listed by full path. The button must be there, and the panel, which
    // exists but is hidden, must not.
    EXPECT_NE(std::find(active.begin(), active.end(), "Canvas/ShowPanel"), active.end());
    EXPECT_EQ(std::find(active.begin(), active.end(), "Canvas/Restart_panel"), active.end());
}

TEST_F(DriverFixture, TapSettleAndClickDriveTheScene) {
    ASSERT_EQ(Run("scene Test\n"
                  "tap 0 0   # on the pad\n"
                  "settle\n"
                  "click ShowPanel\n"
                  "dump\n"),
              0)
        << err.str();
    // The script made the scene inside the engine, so its parts are looked up afterwards instead
    // of being kept from the build.
    auto* pad = e.FindObjectOfType<Pad>();
    ASSERT_NE(pad, nullptr);
    EXPECT_EQ(pad->downs, 1);
    EXPECT_EQ(pad->ups, 1);
    // settle waited for the tween and the delayed call
    EXPECT_FLOAT_EQ(pad->gameObject().GetChild(0).position().x, 3.0f);
    const auto j = LastJson();
    EXPECT_EQ(j["texts"]["Label"], "pressed 1");
    const auto& active = j["active"];
    EXPECT_NE(std::find(active.begin(), active.end(), "Canvas/Restart_panel"), active.end());
}

// Writes its label only when it starts, as the game's screens fill their texts.
struct StartLabel : Component {
    void Start() override { gameObject().GetComponent<Text>()->text = "started"; }
};

// The label says "built" when created and "started" after its Start has run, so the dumped word
// tells whether settle let a frame pass. Nothing else is pending in this scene that would make it
// wait.
TEST_F(DriverFixture, SettleWaitsForTheStartsOfAJustOpenedScene) {
    e.scenes().Register("Late", [](Engine& engine) {
        GameObject& canvas = engine.CreateObject("Canvas");
        canvas.AddComponent<Canvas>();
        GameObject& label = engine.CreateObject("Label", &canvas);
        label.AddComponent<Text>("built", 40);
        label.AddComponent<StartLabel>();
    });
    ASSERT_EQ(Run("scene Late\nsettle\ndump\n"), 0) << err.str();
    EXPECT_EQ(LastJson()["texts"]["Label"], "started");
}

TEST_F(DriverFixture, DragPressMoveReleaseAndCell) {
    // Three commands press the pad: drag, press and cell. Each press is matched by a release,
    // which gives the 3 downs and 3 ups.
    ASSERT_EQ(Run("scene Test\ndrag 0 0 5 5 0.1\npress 1 1\nmove 1.5 1\nrelease\ncell 2 1\n"), 0)
        << err.str();
    auto* pad = e.FindObjectOfType<Pad>();
    EXPECT_EQ(pad->downs, 3);  // the cell [2, 1] is (0, 0.1): on the pad
    EXPECT_EQ(pad->ups, 3);
    // A drag of 0.1 s at 60 frames a second covers 6 frames. The bound is a minimum because the
    // separate move can add to the count.
    EXPECT_GE(pad->drags, 6);
}

TEST_F(DriverFixture, PrefsRoundTripWithTypes) {
    ASSERT_EQ(Run("pref set Model1Score 120\npref set Ratio 0.5\npref set Name \"two words\"\n"
                  "pref get Model1Score\npref get Ratio\npref get Name\npref del Name\npref get Name\n"),
              0)
        << err.str();
    std::istringstream lines(out.str());
    std::vector<nlohmann::json> got;
    for (std::string line; std::getline(lines, line);) got.push_back(nlohmann::json::parse(line));
    // Four gets give four lines, so set and del must print nothing.
    ASSERT_EQ(got.size(), 4u);
    EXPECT_EQ(got[0], (nlohmann::json{{"pref", "Model1Score"}, {"value", 120}}));
    EXPECT_EQ(got[1]["value"], 0.5);
    EXPECT_EQ(got[2]["value"], "two words");
    // Reading a deleted key still prints its line, with null as the value, and is no error.
    EXPECT_TRUE(got[3]["value"].is_null());
}

TEST_F(DriverFixture, WaitAdvancesSimulatedTime) {
    ASSERT_EQ(Run("wait 2.5\n"), 0);
    // The clock is a sum of many small steps, so it is compared with a tolerance.
    EXPECT_NEAR(e.time().time, 2.5, 1e-3);
}

// A clock a component keeps by itself: it counts game time and flips at a
// moment; `asks` says whether it asks for its wake-up.
struct Alarm : Component {
    bool asks = true;
    // Added up from deltaTime rather than read from the engine's clock, so any time dropped in a
    // long jump would be missing here.
    double counted = 0.0;
    double rangAt = -1.0;
    // Counts first, then rings, then asks again for what is left: after 3 s counted it asks to be
    // woken within 4 s. The request is renewed on each update until it rings; from then on it asks
    // for nothing, so a finished alarm causes no more frames.
    void Update() override {
        counted += engine().time().deltaTime;
        if (rangAt < 0.0 && counted >= 7.0) rangAt = engine().time().time;
        if (asks && rangAt < 0.0) engine().WakeWithin(7.0 - counted, WakeClock::Scaled);
    }
};

TEST_F(DriverFixture, IdleRunsFramesOnlyWhenSomethingIsDue) {
    Alarm& alarm = e.CreateObject("Alarm").AddComponent<Alarm>();
    Alarm& silent = e.CreateObject("Silent").AddComponent<Alarm>();
    // This one never asks, so it may be looked at late, but its count must still reach the full
    // stretch.
    silent.asks = false;
    // The delayed call adds a due moment at 3 s, in the middle of the stretch. This Alarm mostly
    // serves as a host for the call.
    e.CreateObject("Owner").AddComponent<Alarm>().Invoke("call", 3.0f, [] {});
    ASSERT_EQ(Run("idle 10\n"), 0) << err.str();
    EXPECT_NEAR(e.time().time, 10.0, 1e-3) << "the whole stretch passes";
    // The ring is seen on the first frame at or after 7 s, so it can be up to one frame late.
    EXPECT_NEAR(alarm.rangAt, 7.0, 1.0 / 60.0 + 1e-3) << "a clock that asks is looked at in time";
    EXPECT_NEAR(silent.counted, 10.0, 1e-3) << "time is made up in steps, none lost";
    EXPECT_LT(e.time().frameCount, 60) << "far fewer frames than 600 of a window kept awake";

    // The same stretch frame by frame: the clock that asks rings at the same moment.
    Engine awake;
    Alarm& twin = awake.CreateObject("Alarm").AddComponent<Alarm>();
    // 600 steps of a sixtieth make the same 10 s, this time with a frame for each step.
    for (int k = 0; k < 600; ++k) awake.Step(Driver::kStep);
    EXPECT_NEAR(twin.rangAt, alarm.rangAt, 1.0 / 60.0 + 1e-3);
}

TEST_F(DriverFixture, IdleKeepsFramesWhileATweenRuns) {
    // The short wait lets the new scene run before frames are counted, so its opening does not
    // blur the numbers below.
    ASSERT_EQ(Run("scene Test\nwait 0.1\n"), 0);
    // The engine keeps its frame count across scripts, so the test measures from here.
    const long before = e.time().frameCount;
    GameObject* marker = e.Find("Pad/Marker");
    ASSERT_NE(marker, nullptr);
    MoveXTo(*marker, 3.0f, 0.5f);
    ASSERT_EQ(Run("idle 2\n"), 0) << err.str();
    EXPECT_NEAR(marker->localPosition().x, 3.0f, 1e-4);
    // Half a second at 60 frames a second is 30 frames, while the full 2 s would take 120. A count
    // from 30 to 59 shows that the tween ran smoothly and the rest was skipped.
    EXPECT_GE(e.time().frameCount - before, 30) << "the tween's half second runs frame by frame";
    EXPECT_LT(e.time().frameCount - before, 60) << "the rest is one jump";
}

TEST_F(DriverFixture, BackgroundStopsFramesUntilForeground) {
    // A wait while paused still ends with status 0. The paused state lives in the engine, so it is
    // still there for the next script's new driver.
    ASSERT_EQ(Run("scene Test\nbackground\nwait 1\n"), 0);
    EXPECT_TRUE(e.applicationPaused());
    ASSERT_EQ(Run("foreground\n"), 0);
    EXPECT_FALSE(e.applicationPaused());
}

// One script that must fail: line counts from 1, and reason is a part of the expected message, not
// the whole of it.
struct BadLine {
    const char* script;
    int line;
    const char* reason;
};
// GoogleTest finds this by overload when it prints a parameter; without it a failure would show
// the raw bytes of the struct.
void PrintTo(const BadLine& c, std::ostream* os) { *os << "line " << c.line << ": " << c.reason; }

class DriverErrors : public DriverFixture, public ::testing::WithParamInterface<BadLine> {};

TEST_P(DriverErrors, ReportLineAndExitTwo) {
    const BadLine& c = GetParam();
    EXPECT_EQ(Run(c.script), 2);
    EXPECT_NE(err.str().find("line " + std::to_string(c.line) + ":"), std::string::npos) << err.str();
    EXPECT_NE(err.str().find(c.reason), std::string::npos) << err.str();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DriverErrors,
    ::testing::Values(BadLine{"fly 1 2\n", 1, "unknown command"},
                      BadLine{"# fine\nwait x\n", 2, "not a number"},
                      BadLine{"scene Test\nscene Nowhere\n", 2, "unknown scene"},
                      BadLine{"mode Chess\n", 1, "unknown mode"},
                      BadLine{"scene Test\nclick NoSuchButton\n", 2, "no active button"},
                      BadLine{"scene Test\nclick Restart_panel\n", 2, "no active button"},
                      BadLine{"release\n", 1, "without press"},
                      BadLine{"scene Test\ncell 5 0\n", 2, "no board cell"},
                      BadLine{"tap 1\n", 1, "argument"},
                      BadLine{"key f9\n", 1, "unknown key"},
                      BadLine{"pref set K 1x\n", 1, "not a value"},
                      BadLine{"place 0 0\n", 1, "no piece"},
                      // Time out of bounds: too long to run, or no time at all.
                      BadLine{"wait 1e9\n", 1, "takes 0 to 86400 seconds, not '1e9'"},
                      BadLine{"wait 1\nwait 1e7\n", 2, "takes 0 to 86400 seconds"},
                      BadLine{"wait 86400.5\n", 1, "takes 0 to 86400 seconds"},
                      BadLine{"wait -1\n", 1, "takes 0 to 86400 seconds"},
                      BadLine{"idle 1e6\n", 1, "takes 0 to 86400 seconds"},
                      BadLine{"settle -5\n", 1, "takes 0 to 86400 seconds, not '-5'"},
                      BadLine{"wait inf\n", 1, "not a number"},
                      BadLine{"settle nan\n", 1, "not a number"},
                      BadLine{"scene Test\ndrag 0 0 1 1 1e8\n", 2, "takes 0 to 86400 seconds"},
                      BadLine{"pref set Name \"open\n", 1, "quote is left open"},
                      BadLine{"wait 0\ndump \"\n", 2, "quote is left open"}),
    // Named after the expected reason, so a failure says which case broke.
    [](const ::testing::TestParamInfo<BadLine>& info) {
        // Several cases share a reason, so the index in front keeps the names unique. GoogleTest
        // accepts only letters, digits and underscores here, so other characters become
        // underscores.
        std::string name = std::to_string(info.index) + "_";
        for (char ch : std::string_view(info.param.reason)) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        return name;
    });

// Every key name reaches the game as that key, down on one frame and up on the next.
struct KeyProbe : Component {
    std::vector<std::pair<Key, bool>> seen;  // key, down (else up)
    // Looks at each known key on each frame, so a press that also reached a second key, or lasted
    // over two separate presses, would leave extra entries. The lookup is dereferenced unchecked:
    // names from KeyNames must all convert.
    void Update() override {
        for (std::string_view name : KeyNames()) {
            const Key k = *KeyFromName(name);
            if (engine().input().GetKeyDown(k)) seen.emplace_back(k, true);
            if (engine().input().GetKeyUp(k)) seen.emplace_back(k, false);
        }
    }
};

TEST_F(DriverFixture, KeyAcceptsEveryKeyTheDesktopBinds) {
    struct Case {
        const char* name;
        Key key;
    };
    // Written out by hand instead of taken from KeyNames, so a key that disappears from the
    // driver's list makes a case fail.
    const Case cases[] = {
        {"a", Key::A},       {"menu", Key::Menu},   {"escape", Key::Escape}, {"1", Key::Num1},
        {"2", Key::Num2},    {"3", Key::Num3},      {"4", Key::Num4},        {"5", Key::Num5},
        {"6", Key::Num6},    {"up", Key::Up},       {"down", Key::Down},     {"left", Key::Left},
        {"right", Key::Right}, {"w", Key::W},       {"s", Key::S},           {"d", Key::D},
        {"r", Key::R},       {"enter", Key::Enter},
    };
    auto& probe = e.CreateObject("Keys").AddComponent<KeyProbe>();
    // Gets the probe updating before the first key, which would otherwise share a frame with the
    // probe's own start.
    e.Step(Driver::kStep);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One probe serves all the cases, so what the previous key left is removed first.
        probe.seen.clear();
        ASSERT_EQ(Run(std::string("key ") + c.name + "\n"), 0) << err.str();
        // The whole list is compared, so order matters and nothing else may have been pressed.
        EXPECT_EQ(probe.seen, (std::vector<std::pair<Key, bool>>{{c.key, true}, {c.key, false}}));
    }
    // The digits stop at 6. The message has to help the writer of the script by listing the names
    // that do work.
    EXPECT_EQ(Run("key 7\n"), 2);
    EXPECT_NE(err.str().find("keys: a escape menu 1 2"), std::string::npos) << err.str();
}

// Both buttons have a child called Text. By plain name only one can be kept, while the full path
// keeps both apart. Text on world objects is included as well as text on the canvas.
TEST_F(DriverFixture, TextsByPathTellsEqualNamesApart) {
    e.scenes().Register("Twins", [](Engine& engine) {
        GameObject& canvas = engine.CreateObject("Canvas");
        canvas.AddComponent<Canvas>();
        for (const char* button : {"PlayBtn", "ShareBtn"}) {
            GameObject& b = engine.CreateObject(button, &canvas);
            engine.CreateObject("Text", &b).AddComponent<Text>(std::string(button) + " label", 30);
        }
        GameObject& hidden = engine.CreateObject("HiddenBtn", &canvas);
        engine.CreateObject("Text", &hidden).AddComponent<Text>("hidden", 30);
        // Only the parent is switched off, yet its child's text must vanish from both lists.
        hidden.SetActive(false);
        GameObject& world = engine.CreateObject("Tile");
        engine.CreateObject("Text", &world).AddComponent<TextMesh>("7", 40);
    });
    ASSERT_EQ(Run("scene Twins\nsettle\ndump\n"), 0) << err.str();
    const auto j = LastJson();
    EXPECT_EQ(j["texts"]["Text"], "PlayBtn label") << "texts stays as it was: the first wins";
    EXPECT_EQ(j["textsByPath"],
              (nlohmann::json{{"Canvas/PlayBtn/Text", "PlayBtn label"},
                              {"Canvas/ShareBtn/Text", "ShareBtn label"},
                              {"Tile/Text", "7"}}));
}

// A stand-in for a full-screen ad card that closes after `seconds`.
struct FakeAdCard : Component {
    float left = 2.0f;
    void Update() override {
        // Unscaled time lets the card run out even if the game has stopped its own clock.
        left -= engine().time().unscaledDeltaTime;
        if (left <= 0.0f) engine().Destroy(gameObject());
    }
};

TEST_F(DriverFixture, SettleWaitsUntilNoFullScreenAdShows) {
    ObjectId card = kNoObject;
    // The probe looks up the card afresh on each call, so it turns false once the card destroys
    // itself. It is set before the card exists, while card still names no object.
    e.SetFullScreenAdProbe([&] { return e.IsAlive(card); });
    card = e.CreateObject("Card").AddComponent<FakeAdCard>().gameObject().id();
    // The card lasts 2 s and the limit is 1 s, so settle gives up with the card still showing.
    // Reaching the limit is not an error: the status stays 0.
    ASSERT_EQ(Run("settle 1\n"), 0) << err.str();
    EXPECT_TRUE(e.fullScreenAdShowing()) << "the limit still holds";
    EXPECT_NEAR(e.time().unscaledTime, 1.0, 0.05);
    ASSERT_EQ(Run("settle\n"), 0) << err.str();
    EXPECT_FALSE(e.fullScreenAdShowing());
    EXPECT_NEAR(e.time().unscaledTime, 2.0, 0.05) << "and no longer than the ad";
    // The probe refers to the local card, while the engine belongs to the fixture and lives
    // longer, so the probe has to go before the test body ends.
    e.SetFullScreenAdProbe({});
}

// A running one-shot timer is work pending, like a delayed call; an endless
// per-frame call is not.
TEST_F(DriverFixture, SettleWaitsForFiniteFrameCallsOnly) {
    int frames = 0;
    // Declared before it is assigned because the callback cancels it from within.
    ScheduledCall timer;
    timer = e.scheduler().EveryFrame(
        [&] {
            // 90 frames at 60 a second are the 1.5 s expected below.
            if (++frames == 90) timer.Cancel();
        },
        {.finite = true});
    // Not marked finite, so settle must leave it out; otherwise it would wait for something that
    // does not finish.
    e.scheduler().EveryFrame([] {});  // a ticker that never ends
    ASSERT_EQ(Run("settle\n"), 0) << err.str();
    EXPECT_EQ(frames, 90);
    EXPECT_NEAR(e.time().time, 1.5, 0.05);
}

// A stream whose second line fails to read, as a disk error would.
class FailingBuffer : public std::streambuf {
protected:
    // Hands out the one line on the first call and throws on the second. The istream catches the
    // throw and only marks itself bad, so to a reading loop it looks much like the end of the
    // script. The driver has to tell the two apart to report a failure.
    int_type underflow() override {
        if (served_) throw std::ios_base::failure("read error");
        served_ = true;
        // The last of the 8 bytes is the text's closing zero, so the readable part ends one
        // earlier, after 7 characters.
        setg(line_, line_, line_ + sizeof(line_) - 1);
        return traits_type::to_int_type(line_[0]);
    }

private:
    char line_[8] = "wait 1\n";
    bool served_ = false;
};

TEST_F(DriverFixture, ScriptsThatCannotBeReadFail) {
    FailingBuffer buffer;
    std::istream broken(&buffer);
    Driver d(e, hooks, out, err);
    EXPECT_EQ(d.Run(broken), 2);
    // The failure is reported for the line that could not be read, one after the last line that
    // ran.
    EXPECT_NE(err.str().find("line 2: the script cannot be read"), std::string::npos) << err.str();
    EXPECT_NEAR(e.time().time, 1.0, 1e-3) << "the line before the failure ran";

    struct Case {
        std::filesystem::path script;
        const char* reason;
    };
    const std::filesystem::path dir = e.dataFolder().Root();
    // The folder has to exist for the first case, which passes it as the script, and for ok.txt
    // further down.
    std::filesystem::create_directories(dir);
    // On some platforms a directory can be opened like a file and fails only on reading, so it has
    // its own message apart from a missing file.
    for (const Case& c : {Case{dir, "it is a directory"}, Case{dir / "missing.txt", "cannot read script"}}) {
        SCOPED_TRACE(c.script.string());
        // Cleared so that the reason found belongs to this case and not to an earlier failure.
        err.str("");
        EXPECT_EQ(d.RunFile(c.script), 2);
        EXPECT_NE(err.str().find(c.reason), std::string::npos) << err.str();
    }
    // The temporary stream closes at the end of this statement, so the text is in the file before
    // RunFile reads it.
    std::ofstream(dir / "ok.txt") << "wait 0.5\n";
    EXPECT_EQ(d.RunFile(dir / "ok.txt"), 0);
}

TEST(DriverWords, QuotesAndComments) {
    // Four words: the double space adds no empty one, the # within quotes stays text, and the #
    // outside them starts a comment.
    auto w = SplitCommand("pref set  Key \"a # b\"  # trailing");
    ASSERT_EQ(w.size(), 4u);
    EXPECT_EQ(w[3].text, "a # b");
    EXPECT_TRUE(w[3].quoted);
    EXPECT_FALSE(w[2].quoted);
    EXPECT_TRUE(SplitCommand("   # only a comment").empty());
    std::vector<Word> words;
    std::string error;
    // The # comes after a quote that never closes, so it belongs to the quoted text and cannot
    // hide the error.
    EXPECT_FALSE(SplitCommand("pref set Name \"no end # here", words, error));
    EXPECT_EQ(error, "a quote is left open");
    // The same vector goes in again, and the 4 words expected below mean that nothing may remain
    // from the failed call.
    EXPECT_TRUE(SplitCommand("pref set Name \"\"", words, error));
    ASSERT_EQ(words.size(), 4u);
    EXPECT_EQ(words[3].text, "");
    EXPECT_TRUE(words[3].quoted);
}

}  // namespace
