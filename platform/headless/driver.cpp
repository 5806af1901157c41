/*
 * Plays a text script against the engine, one command per line, and steps the frames itself. Run
 * reads lines and hands each to Execute, which splits it into words, checks the arguments and acts
 * through input, scenes, preferences or the hooks; the first failing line stops the script.
 * Positions for tap, press, move and drag are world coordinates that the main camera turns into
 * screen points. A press stays down across lines through fingerDown_ until a release. Time passes
 * in fixed frames, except in Idle, which takes longer steps towards the next due moment.
 */
#include "platform/headless/driver.hpp"

#include <charconv>
#include <chrono>
#include <cmath>
#include <fstream>
#include <system_error>
#include <thread>

#include "platform/engine/camera.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/input.hpp"
#include "platform/engine/next_due.hpp"
#include "platform/render/text_mesh.hpp"
#include "platform/store/settings_store.hpp"
#include "platform/tween/tween_manager.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/text.hpp"
#include "platform/web/web_client.hpp"

namespace engine {

namespace {

// The whole string must be a number: "1.5x" stops early and is refused, as is an empty string.
// from_chars accepts "inf" and "nan", so the isfinite test is what keeps them out.
std::optional<float> ParseFloat(const std::string& s) {
    float v = 0.0f;
    const char* end = s.data() + s.size();
    auto [ptr, ec] = std::from_chars(s.data(), end, v);
    if (ec != std::errc() || ptr != end || !std::isfinite(v)) return std::nullopt;
    return v;
}

// "1.5" is refused because parsing stops at the point, and a value too large for int is refused
// through ec.
std::optional<int> ParseInt(const std::string& s) {
    int v = 0;
    const char* end = s.data() + s.size();
    auto [ptr, ec] = std::from_chars(s.data(), end, v);
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return v;
}

// Rounds to the nearest frame at 60 per second: 0.2 s gives 12 frames, 0.01 s gives 1 and 0.005 s
// gives 0.
int FramesFor(float seconds) { return std::max(0, static_cast<int>(std::lround(seconds * 60.0f))); }

}  // namespace

// Splits on blanks, with double quotes keeping blanks and # as plain characters; a quote cannot be
// escaped. The line pref set name "a b" # note gives four words, the last being a b and marked as
// quoted. On an open quote the words read so far are still filled in.
bool SplitCommand(const std::string& line, std::vector<Word>& words, std::string& error) {
    words.clear();
    std::string word;
    // A word exists once have is set, even if it has no characters, so "" yields an empty word
    // instead of vanishing.
    bool inQuotes = false, have = false, quoted = false;
    for (char ch : line) {
        if (inQuotes) {
            if (ch == '"') {
                inQuotes = false;
            } else {
                word += ch;
            }
        } else if (ch == '"') {
            inQuotes = true;
            // One quote marks the whole word: ab"c" becomes abc with quoted set.
            have = quoted = true;
        } else if (ch == ' ' || ch == '\t' || ch == '\r') {
            if (have) words.push_back({word, quoted});
            word.clear();
            have = quoted = false;
        } else if (ch == '#') {
            // A # outside quotes ends the line even inside a word, so a#b yields a.
            break;
        } else {
            word += ch;
            have = true;
        }
    }
    if (have) words.push_back({word, quoted});
    if (inQuotes) {
        error = "a quote is left open";
        return false;
    }
    return true;
}

std::vector<Word> SplitCommand(const std::string& line) {
    std::vector<Word> words;
    std::string error;
    // The error is dropped here: a line with an open quote returns its words without any sign of
    // the problem.
    SplitCommand(line, words, error);
    return words;
}

Driver::Driver(Engine& engine, DriverHooks hooks, std::ostream& out, std::ostream& err)
    : engine_(engine), hooks_(std::move(hooks)), out_(out), err_(err) {}

// May run fewer than n frames, because a quit request is checked before each one.
void Driver::Frames(int n) {
    for (int i = 0; i < n && !engine_.quitRequested(); ++i) engine_.Step(kStep);
}

// Passes the time in stretches that reach to the next due moment, each cut into steps no longer
// than maximumDeltaTime. With 10 s left, something due in 3 s and a maximum of 0.25 s, the first
// stretch is twelve steps; only then is the next due time asked for.
void Driver::Idle(double seconds) {
    double left = seconds;
    // The small tolerance ends the loops when float rounding leaves a tiny remainder instead of
    // exactly zero.
    while (left > 1e-9 && !engine_.quitRequested()) {
        const std::optional<double> due = SecondsUntilDue(engine_);
        // Something already due would give a stretch of zero and the loop would never end, so at
        // least one kStep is taken unless less time is left. With nothing due, the whole remainder
        // is one stretch.
        double stretch = std::min(left, due ? std::max(*due, static_cast<double>(kStep)) : left);
        left -= stretch;
        const float clamp = engine_.time().maximumDeltaTime;
        while (stretch > 1e-9) {
            const float step = static_cast<float>(std::min(stretch, static_cast<double>(clamp)));
            engine_.Step(step);
            stretch -= step;
        }
    }
}

bool Driver::Settled() const {
    // A scene that just opened is not settled before its components have started.
    if (engine_.scenes().loadPending() || engine_.startsPending()) return false;
    // Without an inputReady hook, input counts as ready.
    if (hooks_.inputReady && !hooks_.inputReady()) return false;
    if (engine_.fullScreenAdShowing()) return false;
    // Only what FiniteCount reports can hold this back, so an animation outside that count does
    // not keep a scene unsettled.
    return engine_.tweens().FiniteCount() == 0 && engine_.scheduler().FiniteCount() == 0;
}

bool Driver::WorldToScreen(Vec2 world, Vec2& screen, std::string& error) const {
    Camera* cam = engine_.mainCamera();
    if (!cam) {
        error = "no camera in the scene";
        return false;
    }
    screen = cam->WorldToScreenPoint(Vec3(world));
    return true;
}

bool Driver::Tap(Vec2 world, std::string& error) {
    Vec2 screen;
    if (!WorldToScreen(world, screen, error)) return false;
    engine_.input().PointerDown(screen);
    // The frame between down and up lets the engine step while the finger is down; without it both
    // events would fall before the same step.
    Frames(1);
    engine_.input().PointerUp();
    Frames(1);
    return true;
}

nlohmann::json Driver::Dump() const {
    nlohmann::json j;
    j["scene"] = engine_.scenes().activeScene();
    // These keys are set before the hook runs, so they are present as null or an empty array when
    // no game fills them in.
    j["mode"] = nullptr;
    j["board"] = nlohmann::json::array();
    j["canPressUI"] = nullptr;
    j["selectTool"] = nullptr;
    j["crazyTimeTime"] = nullptr;
    if (hooks_.dumpGame) hooks_.dumpGame(j);

    nlohmann::json texts = nlohmann::json::object();
    nlohmann::json textsByPath = nlohmann::json::object();
    nlohmann::json active = nlohmann::json::array();
    engine_.ForEachObject(
        [&](GameObject& o) {
            if (!o.activeInHierarchy()) return;
            const std::string* shown = nullptr;
            // An enabled Text is preferred; when it is missing or disabled, an enabled TextMesh on
            // the same object supplies the text.
            if (auto* t = o.GetComponent<Text>(); t && t->enabled()) {
                shown = &t->text;
            } else if (auto* m = o.GetComponent<TextMesh>(); m && m->enabled()) {
                shown = &m->text;
            }
            if (!shown) return;
            // By name the first of several equal names wins; the path tells them apart.
            const std::string& name = o.name();
            if (!texts.contains(name)) texts[name] = *shown;
            // An object without a name can appear in texts under the empty key but is kept out of
            // textsByPath.
            if (name.empty()) return;
            const std::string path = o.Path();
            if (!textsByPath.contains(path)) textsByPath[path] = *shown;
        },
        false);
    for (Canvas* canvas : engine_.FindObjectsOfType<Canvas>()) {
        // The walk stops at an inactive object, so its children are not listed even if their own
        // flag is set. It is a std::function because a plain lambda cannot call itself by name.
        std::function<void(GameObject&)> walk = [&](GameObject& o) {
            if (!o.activeSelf() || o.isDestroyed()) return;
            active.push_back(o.Path());
            for (const auto& child : o.children()) walk(*child);
        };
        for (const auto& child : canvas->gameObject().children()) walk(*child);
    }
    j["texts"] = texts;
    j["textsByPath"] = textsByPath;
    j["active"] = active;
    return j;
}

bool Driver::Execute(const std::string& line, std::string& error) {
    std::vector<Word> words;
    if (!SplitCommand(line, words, error)) return false;
    // A blank line or one with only a comment does nothing and counts as success.
    if (words.empty()) return true;
    std::vector<std::string> w;
    // w holds the bare texts for easy comparison; words is still needed for the quoted flags,
    // which pref set reads.
    for (const auto& word : words) w.push_back(word.text);
    const std::string& cmd = w[0];
    auto argc = w.size() - 1;
    // Must come before num, seconds and integer in a condition: they index w without a range
    // check, and the short-circuit of || keeps them from running when arguments are missing.
    auto want = [&](std::size_t min, std::size_t max) {
        if (argc < min || argc > max) {
            error = "'" + cmd + "' takes " +
                    (min == max ? std::to_string(min) : std::to_string(min) + " to " + std::to_string(max)) +
                    " argument(s)";
            return false;
        }
        return true;
    };
    auto num = [&](std::size_t i, float& v) {
        auto f = ParseFloat(w[i]);
        if (!f) {
            error = "not a number: '" + w[i] + "'";
            return false;
        }
        v = *f;
        return true;
    };
    // A stretch of simulated time: 0 up to a day.
    auto seconds = [&](std::size_t i, float& v) {
        if (!num(i, v)) return false;
        if (v < 0.0f || v > kMaxSeconds) {
            error = "'" + cmd + "' takes 0 to " + std::to_string(static_cast<int>(kMaxSeconds)) +
                    " seconds, not '" + w[i] + "'";
            return false;
        }
        return true;
    };
    auto integer = [&](std::size_t i, int& v) {
        auto n = ParseInt(w[i]);
        if (!n) {
            error = "not an integer: '" + w[i] + "'";
            return false;
        }
        v = *n;
        return true;
    };

    if (cmd == "wait") {
        float s = 0;
        if (!want(1, 1) || !seconds(1, s)) return false;
        Frames(FramesFor(s));
        return true;
    }
    if (cmd == "idle") {
        float s = 0;
        if (!want(1, 1) || !seconds(1, s)) return false;
        Idle(s);
        return true;
    }
    if (cmd == "settle") {
        // The default of 30 s allows 1800 frames at most.
        float s = 30.0f;
        if (!want(0, 1) || (argc == 1 && !seconds(1, s))) return false;
        const int limit = FramesFor(s);
        // One frame always runs before the first check, so the effects of the previous command get
        // a chance to begin. The loop counts from 1 because of it.
        Frames(1);
        for (int i = 1; i < limit && !engine_.quitRequested(); ++i) {
            // A web transfer needs real time to end; frames alone pass none.
            const bool transfers = engine_.web().PendingCount() > 0;
            if (!transfers && Settled()) break;
            if (transfers) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Frames(1);
        }
        // Running out of frames is a success as well, so a script that depends on a settled scene
        // has to check it, for instance with dump.
        return true;
    }
    if (cmd == "mode") {
        if (!want(1, 1)) return false;
        // A missing hook and a name the hook refuses give the same error.
        if (!hooks_.setMode || !hooks_.setMode(w[1])) {
            error = "unknown mode '" + w[1] + "'";
            return false;
        }
        return true;
    }
    if (cmd == "scene") {
        if (!want(1, 1)) return false;
        if (!engine_.scenes().LoadScene(w[1])) {
            error = "unknown scene '" + w[1] + "'";
            return false;
        }
        Frames(1);
        return true;
    }
    if (cmd == "tap") {
        float x = 0, y = 0;
        if (!want(2, 2) || !num(1, x) || !num(2, y)) return false;
        return Tap({x, y}, error);
    }
    if (cmd == "cell") {
        int i = 0, j = 0;
        if (!want(2, 2) || !integer(1, i) || !integer(2, j)) return false;
        std::optional<Vec2> centre = hooks_.cellCenter ? hooks_.cellCenter(i, j) : std::nullopt;
        if (!centre) {
            error = "no board cell [" + w[1] + ", " + w[2] + "] in this scene";
            return false;
        }
        return Tap(*centre, error);
    }
    if (cmd == "press" || cmd == "move") {
        float x = 0, y = 0;
        if (!want(2, 2) || !num(1, x) || !num(2, y)) return false;
        Vec2 screen;
        if (!WorldToScreen({x, y}, screen, error)) return false;
        if (cmd == "press") {
            // Press, move and release form a strict sequence through fingerDown_; a refused
            // command leaves the pointer and the flag as they were.
            if (fingerDown_) {
                error = "the finger is already down";
                return false;
            }
            engine_.input().PointerDown(screen);
            fingerDown_ = true;
        } else {
            if (!fingerDown_) {
                error = "move without press";
                return false;
            }
            engine_.input().PointerMove(screen);
        }
        Frames(1);
        return true;
    }
    if (cmd == "release") {
        if (!want(0, 0)) return false;
        if (!fingerDown_) {
            error = "release without press";
            return false;
        }
        engine_.input().PointerUp();
        fingerDown_ = false;
        Frames(1);
        return true;
    }
    if (cmd == "drag") {
        float x1 = 0, y1 = 0, x2 = 0, y2 = 0, s = 0.2f;
        if (!want(4, 5) || !num(1, x1) || !num(2, y1) || !num(3, x2) || !num(4, y2) ||
            (argc == 5 && !seconds(5, s))) {
            return false;
        }
        Vec2 a, b;
        // Both ends are converted before the finger goes down, so a missing camera cannot leave a
        // drag half done.
        if (!WorldToScreen({x1, y1}, a, error) || !WorldToScreen({x2, y2}, b, error)) return false;
        engine_.input().PointerDown(a);
        Frames(1);
        // Even a drag of 0 s makes one move. The default 0.2 s makes 12, at fractions 1/12, 2/12
        // and so on up to 12/12, so the last lands on the end point before the release.
        const int steps = std::max(1, FramesFor(s));
        for (int i = 1; i <= steps; ++i) {
            engine_.input().PointerMove(Lerp(a, b, static_cast<float>(i) / steps));
            Frames(1);
        }
        engine_.input().PointerUp();
        Frames(1);
        return true;
    }
    if (cmd == "place") {
        int i = 0, j = 0;
        if (!want(2, 2) || !integer(1, i) || !integer(2, j)) return false;
        if (!hooks_.place) {
            error = "no piece to place in this scene";
            return false;
        }
        // No frame is stepped here, and the text of a failure must come from the hook; turn works
        // the same way.
        return hooks_.place(i, j, error);
    }
    if (cmd == "turn") {
        if (!want(0, 0)) return false;
        if (!hooks_.turn) {
            error = "no piece to turn in this scene";
            return false;
        }
        return hooks_.turn(error);
    }
    if (cmd == "click") {
        if (!want(1, 1)) return false;
        Button* button = nullptr;
        engine_.ForEachObject(
            [&](GameObject& o) {
                // An active object with the right name but no Button leaves button null, so the
                // search goes on to the next object of that name.
                if (!button && o.name() == w[1] && o.activeInHierarchy()) button = o.GetComponent<Button>();
            },
            false);
        if (!button) {
            error = "no active button named '" + w[1] + "'";
            return false;
        }
        auto* graphic = button->gameObject().GetComponent<Graphic>();
        Canvas* canvas = graphic ? graphic->canvas() : nullptr;
        if (!graphic || !canvas) {
            error = "button '" + w[1] + "' has no picture on a canvas";
            return false;
        }
        Vec2 min, max;
        graphic->CanvasRect(min, max);
        // Aims at the middle of the picture: corners (100, 40) and (300, 100) give (200, 70) on
        // the canvas. The click then goes through pointer input instead of calling the button
        // directly.
        const Vec2 screen = canvas->CanvasToScreen((min + max) * 0.5f);
        engine_.input().PointerDown(screen);
        Frames(1);
        engine_.input().PointerUp();
        Frames(1);
        return true;
    }
    if (cmd == "key") {
        if (!want(1, 1)) return false;
        const std::optional<Key> key = KeyFromName(w[1]);
        if (!key) {
            error = "unknown key '" + w[1] + "' (keys:";
            // The error lists the valid names so that a script can be corrected from the message
            // alone.
            for (std::string_view name : KeyNames()) error += " " + std::string(name);
            error += ")";
            return false;
        }
        const Key k = *key;
        engine_.input().KeyDown(k);
        Frames(1);
        engine_.input().KeyUp(k);
        Frames(1);
        return true;
    }
    if (cmd == "background" || cmd == "foreground") {
        if (!want(0, 0)) return false;
        engine_.SetApplicationPaused(cmd == "background");
        Frames(1);
        return true;
    }
    if (cmd == "pref") {
        // Requires the operation and the key up front, so reading w[1] and w[2] below stays in
        // range.
        if (argc < 2) {
            error = "pref needs get, set or del and a key";
            return false;
        }
        const std::string& op = w[1];
        const std::string& key = w[2];
        SettingsStore& prefs = engine_.prefs();
        if (op == "get" && argc == 2) {
            nlohmann::json j;
            j["pref"] = key;
            switch (prefs.TypeOf(key)) {
                case SettingsStore::ValueType::Int: j["value"] = prefs.GetInt(key); break;
                case SettingsStore::ValueType::Float: j["value"] = prefs.GetFloat(key); break;
                case SettingsStore::ValueType::Text: j["value"] = prefs.GetString(key); break;
                // A key whose type is none of the three above is reported as null, not as an
                // error.
                default: j["value"] = nullptr; break;
            }
            out_ << j.dump() << '\n';
            return true;
        }
        if (op == "del" && argc == 2) {
            prefs.DeleteKey(key);
            return true;
        }
        if (op == "set" && argc == 3) {
            const std::string& v = w[3];
            // The spelling chooses the stored type: 5 is an integer, 5.0 a float and "5" in quotes
            // a text. Since only a point selects the float branch, 1e3 is tried as an integer and
            // refused.
            if (words[3].quoted) {
                prefs.SetString(key, v);
            } else if (v.find('.') != std::string::npos) {
                auto f = ParseFloat(v);
                if (!f) {
                    error = "not a value: '" + v + "' (integer, decimal with a point, or \"text\")";
                    return false;
                }
                prefs.SetFloat(key, *f);
            } else {
                auto n = ParseInt(v);
                if (!n) {
                    error = "not a value: '" + v + "' (integer, decimal with a point, or \"text\")";
                    return false;
                }
                prefs.SetInt(key, *n);
            }
            return true;
        }
        // Reached by an unknown operation and also by a known one with the wrong number of
        // arguments, such as pref get with two keys.
        error = "pref get KEY | pref set KEY VALUE | pref del KEY";
        return false;
    }
    if (cmd == "dump") {
        if (!want(0, 0)) return false;
        out_ << Dump().dump() << '\n';
        // Flushing lets a program that reads the output through a pipe see the dump while the
        // script is still running.
        out_.flush();
        return true;
    }
    if (cmd == "screenshot") {
        if (!want(1, 1)) return false;
        if (!hooks_.screenshot) {
            error = "screenshots need the drawing front end";
            return false;
        }
        return hooks_.screenshot(w[1], error);
    }
    if (cmd == "quit") {
        if (!want(0, 0)) return false;
        // Only this driver's flag is set; Run sees it before reading another line and returns 0.
        quit_ = true;
        return true;
    }
    error = "unknown command '" + cmd + "'";
    return false;
}

// Returns 0 when the script ends or a quit stops it, and 2 when a line fails or reading breaks.
// Blank and comment lines are counted too, so the reported number matches the position in the
// script.
int Driver::Run(std::istream& script) {
    std::string line;
    int number = 0;
    while (!quit_ && !engine_.quitRequested() && std::getline(script, line)) {
        ++number;
        std::string error;
        if (!Execute(line, error)) {
            err_ << "line " << number << ": " << error << '\n';
            return 2;
        }
    }
    // A read that failed before the end is not a finished script.
    if (script.bad()) {
        err_ << "line " << number + 1 << ": the script cannot be read\n";
        return 2;
    }
    return 0;
}

int Driver::RunFile(const std::filesystem::path& script) {
    std::error_code ec;
    // On some platforms a directory opens as a stream and fails only when read, so it is refused
    // by name here. With the error code overload a missing path does not throw; it falls through
    // to the failed open below.
    if (std::filesystem::is_directory(script, ec)) {
        err_ << "cannot read script '" << script.string() << "': it is a directory\n";
        return 2;
    }
    std::ifstream in(script);
    if (!in) {
        err_ << "cannot read script '" << script.string() << "'\n";
        return 2;
    }
    return Run(in);
}

}  // namespace engine
