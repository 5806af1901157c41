/*
 * Delivers each analytics event twice: to the callbacks registered in this process, then as one
 * JSON line appended to a file per service under the current engine's data folder.
 * RecordAnalyticsEvent stamps the time, walks a snapshot of the observer list and passes the event
 * on to the log. Observers enter a process-wide list when constructed and leave it by id when
 * destroyed. A failing log file does not affect the observers, who have been served by then.
 */
#include "platform/analytics/analytics_log.hpp"

#include <fcntl.h>
#include <spdlog/spdlog.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>
#include <utility>
#include <vector>

#include "platform/data_folder.hpp"
#include "platform/engine/engine.hpp"

namespace engine {

namespace {

// Ids count up from 1 and are not handed out again, so an id matches at most one entry.
struct ObserverList {
    int nextId = 1;
    std::vector<std::pair<int, AnalyticsObserver::Callback>> entries;
};

ObserverList& Observers() {
    static ObserverList list;
    return list;
}

std::string NowUtc() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() %
        1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char buffer[40];
    std::strftime(buffer, sizeof buffer, "%Y-%m-%dT%H:%M:%S", &utc);
    char out[48];
    std::snprintf(out, sizeof out, "%s.%03dZ", buffer, static_cast<int>(millis));
    return out;
}

// Appends LINE to FILE (user-only), first moving a full file to "<file>.1"
// (replacing the one before), so a log never holds more than two files' worth.
bool AppendRotating(const std::filesystem::path& file, const std::string& line) {
    struct stat info {};
    // The pending line counts towards the cap: a file of 1,048,500 bytes and a line of 100 make
    // 1,048,600, over 1,048,576, so the file moves first. A missing file fails stat and skips the
    // move.
    if (stat(file.c_str(), &info) == 0 &&
        static_cast<std::uintmax_t>(info.st_size) + line.size() > kAnalyticsLogCap) {
        const std::filesystem::path older = file.string() + ".1";
        // Giving up here keeps a full file from growing when it cannot be moved.
        if (rename(file.c_str(), older.c_str()) != 0) return false;
    }
    // O_APPEND puts each write at the file's current end; O_NOFOLLOW makes the open fail when the
    // file name is a symbolic link.
    const int fd = open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return false;
    const char* data = line.data();
    std::size_t left = line.size();
    bool ok = true;
    while (left > 0) {
        const ssize_t put = write(fd, data, left);
        if (put < 0) {
            if (errno == EINTR) continue;
            ok = false;
            break;
        }
        // write may take fewer bytes than asked, so the loop goes on with the rest.
        data += put;
        left -= static_cast<std::size_t>(put);
    }
    // close comes first in the expression so that the descriptor is released even after a failed
    // write. Its result counts because some file systems report a write error only then.
    return close(fd) == 0 && ok;
}

void AppendToLog(const AnalyticsEvent& event) {
    Engine* e = Engine::Current();
    if (!e) return;
    static std::set<std::string> warned;
    const DataFolder& folder = e->dataFolder();
    if (!folder.Ensure()) return;
    const std::filesystem::path dir = folder.Root() / "analytics";
    std::error_code ec;
    // create_directories returns true only when it made the folder, so the mode of an existing one
    // is left alone.
    if (std::filesystem::create_directories(dir, ec)) chmod(dir.c_str(), 0700);
    const std::filesystem::path file = dir / (event.service + ".jsonl");
    // insert reports true only for a path not yet in the set, which limits the warning to one per
    // file for the process.
    if (!AppendRotating(file, AnalyticsEventJson(event) + '\n') &&
        warned.insert(file.string()).second) {
        spdlog::warn("analytics log '{}' cannot be written; events of {} go unlogged",
                     file.string(), event.service);
    }
}

}  // namespace

// ordered_json keeps the keys in the order they are set here. Line breaks inside texts are escaped
// by dump, so an event stays on one line.
std::string AnalyticsEventJson(const AnalyticsEvent& event) {
    nlohmann::ordered_json line;
    line["service"] = event.service;
    line["event"] = event.event;
    line["label"] = event.label;
    line["parameters"] = event.parameters;
    if (event.value) line["value"] = *event.value;
    line["time"] = event.time;
    // Event texts come from the game; replace anything that is not UTF-8.
    return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void RecordAnalyticsEvent(AnalyticsEvent event) {
    // A time set by the caller is kept.
    if (event.time.empty()) event.time = NowUtc();
    // Copy: an observer may add or remove observers.
    const auto entries = Observers().entries;
    for (const auto& [id, callback] : entries) {
        if (callback) callback(event);
    }
    AppendToLog(event);
}

AnalyticsObserver::AnalyticsObserver(Callback callback) {
    ObserverList& list = Observers();
    id_ = list.nextId++;
    list.entries.emplace_back(id_, std::move(callback));
}

AnalyticsObserver::~AnalyticsObserver() {
    auto& entries = Observers().entries;
    std::erase_if(entries, [this](const auto& entry) { return entry.first == id_; });
}

}  // namespace engine
