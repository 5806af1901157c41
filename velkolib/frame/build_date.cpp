/*
 * Turns the compile stamp into a version and a date label, measures the frame rate and fits the
 * view to the screen. Version packs __DATE__ and __TIME__ into build and revision; Date unpacks
 * them into seconds, ToString formats those, and OnShow writes the result with the ad clock beside
 * it. FPS counts frames into a shared rate that its label shows while logOpen is on. AdaptScreen
 * does its work once, in Awake.
 */
#include "velkolib/frame/build_date.hpp"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <chrono>

#include "platform/engine/camera.hpp"
#include "platform/engine/engine.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/text.hpp"
#include "velkolib/ads/inter_timing.hpp"
#include "velkolib/frame/common.hpp"

namespace VelkoLib {

BuildDate* BuildDate::instance_ = nullptr;
float FPS::mLastFps = 0.0f;

namespace {
// Days since 1 January 2000 of a "Mmm dd yyyy" date (the compiler's __DATE__).
int DaysSince2000(const char* date) {
    static constexpr const char* kMonths = "JanFebMarAprMayJunJulAugSepOctNovDec";
    const std::string d(date);
    const std::string month = d.substr(0, 3);
    // Each month name takes three letters, so "Mar" is found at 6, and 6 / 3 + 1 gives 3.
    const unsigned m = static_cast<unsigned>(std::string_view(kMonths).find(month) / 3 + 1);
    // Days below 10 are padded with a space, as in "Mar  1 2000"; stoi skips it.
    const int day = std::stoi(d.substr(4, 2));
    const int year = std::stoi(d.substr(7, 4));
    using namespace std::chrono;
    const sys_days stamp = year_month_day{std::chrono::year{year}, std::chrono::month{m},
                                          std::chrono::day{static_cast<unsigned>(day)}};
    const sys_days base = year_month_day{std::chrono::year{2000}, January, std::chrono::day{1}};
    return static_cast<int>((stamp - base).count());
}
// Halving drops an odd second: 12:34:56 is 45296 seconds and gives 22648, and 12:34:57 gives the
// same.
int HalfSecondsOfDay(const char* time) {
    const std::string t(time);
    return (std::stoi(t.substr(0, 2)) * 3600 + std::stoi(t.substr(3, 2)) * 60 +
            std::stoi(t.substr(6, 2))) /
           2;
}
}  // namespace

ProgramVersion BuildDate::Version() {
    ProgramVersion v;
    v.build = DaysSince2000(__DATE__);
    v.revision = HalfSecondsOfDay(__TIME__);
    return v;
}

std::string BuildDate::VersionText() {
    const ProgramVersion v = Version();
    return fmt::format("{}.{}.{}.{}", v.major, v.minor, v.build, v.revision);
}

long long BuildDate::Date() {
    const ProgramVersion v = Version();
    // A build of 60 and a revision of 22648 give 60 * 86400 + 45296 = 5229296 seconds, which
    // ToString shows as 3/1/2000 12:34 PM.
    return static_cast<long long>(v.build) * 86400 + static_cast<long long>(v.revision) * 2;
}

std::string BuildDate::ToString(const std::string& format) {
    using namespace std::chrono;
    const sys_seconds base =
        sys_days{year_month_day{std::chrono::year{2000}, January, std::chrono::day{1}}};
    const sys_seconds stamp = base + seconds{Date()};
    const sys_days day = floor<days>(stamp);
    const year_month_day ymd{day};
    const hh_mm_ss hms{stamp - day};
    const int hour = static_cast<int>(hms.hours().count());
    // On the 12-hour clock, hour 0 shows as 12 AM, 12 as 12 PM and 13 as 1 PM.
    const int h12 = hour % 12 == 0 ? 12 : hour % 12;
    if (format != "g") spdlog::debug("build date format '{}' shown as short date and time", format);
    return fmt::format("{}/{}/{} {}:{:02} {}", static_cast<unsigned>(ymd.month()),
                       static_cast<unsigned>(ymd.day()), static_cast<int>(ymd.year()), h12,
                       hms.minutes().count(), hour < 12 ? "AM" : "PM");
}

void BuildDate::Awake() { instance_ = this; }

void BuildDate::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

void BuildDate::OnShow() {
    auto* text = gameObject().GetComponent<engine::Text>();
    if (!text) return;
    const InterTiming* timing = InterTiming::Instance();
    // The ad clock is cut to whole seconds, so 42.9 adds "+42"; without an InterTiming it adds
    // "+0".
    text->text = ToString(format) + "+" +
                 std::to_string(static_cast<int>(timing ? timing->GetCurrTime() : 0.0f));
}

void BuildDate::NotShow() {
    if (auto* text = gameObject().GetComponent<engine::Text>()) text->text.clear();
}

// --- FPS ---

void FPS::Awake() { engine().time().targetFrameRate = 60; }

void FPS::Update() {
    const double nowMs = engine().time().realtimeSinceStartup * 1000.0;
    // The first call opens the measuring window; otherwise the time since launch would count into
    // it and lower the first rate.
    if (!started_) {
        started_ = true;
        mLastFrameTime = nowMs;
    }
    ++mFrameCount;
    const double elapsed = nowMs - mLastFrameTime;
    if (elapsed >= 1000.0) {
        // Divides by the real length of the window, which ends on a frame and so runs over: 30
        // frames in 1200 ms are 25 a second.
        mLastFps = static_cast<float>(mFrameCount / (elapsed / 1000.0));
        mFrameCount = 0;
        mLastFrameTime = nowMs;
    }
    // The label shows only with the diagnostics; unchanged text is not set again.
    if (auto* text = gameObject().GetComponent<engine::Text>()) {
        const bool shown = Common::instance().logOpen;
        std::string label = shown ? Label() : std::string();
        if (text->text != label) text->text = std::move(label);
        // A shown rate is measured anew every second, a still screen too.
        if (shown) engine().WakeWithin((1000.0 - (nowMs - mLastFrameTime)) / 1000.0);
    }
}

std::string FPS::Label() const { return fmt::format("fps: {}", mLastFps); }

// --- AdaptScreen ---

void AdaptScreen::Awake() {
    const engine::Vec2 screen = engine().screenSize();
    spdlog::info("--{0},{1}", screen.x, screen.y);
    if (screen.x <= 0) return;
    const float r = screen.y / screen.x;
    const bool tall = r > kReferenceRatio;
    for (engine::Canvas* canvas : engine().FindObjectsOfType<engine::Canvas>(true)) {
        canvas->matchWidthOrHeight = tall ? 0.0f : 1.0f;
    }
    if (!tall) return;
    // Our cameras are all orthographic.
    for (engine::Camera* camera : engine().FindObjectsOfType<engine::Camera>(true)) {
        // A 750 by 1624 screen has a ratio of 2.165 against 1.779, so the size becomes 12.17;
        // growing with the ratio, it keeps the visible width the same.
        camera->orthographicSize = r / kReferenceRatio * 10.0f;
    }
}

}  // namespace VelkoLib
