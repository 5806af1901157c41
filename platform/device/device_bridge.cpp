/*
 * Finds the device language from the locale variables, sends shared text to the log and to an
 * optional clipboard sink, and opens web addresses. OpenURL is the checked way in: only an address
 * that passes IsWebUrl goes on to the plugged-in opener or, without one, to SpawnXdgOpen. The sink
 * and the opener belong to the shared instance from Get, and both may be unset.
 */
#include "platform/device/device_bridge.hpp"

#include <spawn.h>
#include <spdlog/spdlog.h>
#include <sys/wait.h>

#include <cstdlib>
#include <vector>

// POSIX leaves this declaration to the program; posix_spawnp needs it to give the child our
// environment.
extern char** environ;

namespace engine {

DeviceBridge& DeviceBridge::Get() {
    static DeviceBridge bridge;
    return bridge;
}

std::string DeviceBridge::DisplayLanguageOf(std::string_view locale) {
    // The code ends at the first separator: "zh_CN.UTF-8" gives "zh", "C.UTF-8" gives "C", and a
    // text without one is taken whole.
    const std::string_view code = locale.substr(0, locale.find_first_of("_.@"));
    struct Name {
        std::string_view code;
        const char* name;
    };
    static constexpr Name kNames[] = {
        {"zh", "Chinese"},    {"en", "English"},  {"de", "German"}, {"fr", "French"},
        {"es", "Spanish"},    {"ja", "Japanese"}, {"ko", "Korean"}, {"ru", "Russian"},
        {"pt", "Portuguese"}, {"it", "Italian"},
    };
    for (const Name& n : kNames) {
        if (n.code == code) return n.name;
    }
    // C / POSIX and unknown codes: the platform default.
    return "English";
}

std::string DeviceBridge::DisplayLanguage() const {
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(var);
        // A variable that is set but empty counts as unset, so the next one gets its turn.
        if (value && *value) return DisplayLanguageOf(value);
    }
    return "English";
}

void DeviceBridge::Share(const std::string& title, const std::string& subject,
                         const std::string& text) {
    // The same lines with or without a clipboard, so a headless run shows the share.
    spdlog::info("share: {}", title);
    spdlog::info("share text: {}", text);
    if (!clipboard_) return;
    std::string clip = title;
    if (!subject.empty()) clip += "\n" + subject;
    clip += "\n" + text;
    clipboard_(clip);
    ShowToast("Copied to the clipboard");
}

bool DeviceBridge::IsWebUrl(std::string_view url) {
    std::string_view rest;
    if (url.rfind("https://", 0) == 0) {
        rest = url.substr(8);
    } else if (url.rfind("http://", 0) == 0) {
        rest = url.substr(7);
    } else {
        return false;
    }
    const std::string_view host = rest.substr(0, rest.find_first_of("/?#"));
    if (host.empty()) return false;
    for (const char c : url) {
        // Where char is signed, the bytes of UTF-8 text are negative and would pass for control
        // characters without this cast.
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7f) return false;
    }
    return true;
}

bool DeviceBridge::SpawnXdgOpen(const std::string& url) {
    // Children handed over to the browser exit soon; reap the ones that did.
    static std::vector<pid_t> children;
    // With WNOHANG, 0 means still running; a pid (just reaped) or -1 (nothing left to wait for)
    // drops the entry.
    std::erase_if(children, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if ((!display || !*display) && (!wayland || !*wayland)) {
        spdlog::info("no desktop session; the address is not opened");
        return false;
    }
    // An argument vector, no shell: the address cannot become a command.
    std::vector<char*> argv = {const_cast<char*>("xdg-open"), const_cast<char*>(url.c_str()),
                               nullptr};
    pid_t pid = 0;
    // The error number is the return value itself; errno is not used.
    const int rc = posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv.data(), environ);
    if (rc != 0) {
        spdlog::warn("could not start xdg-open (error {})", rc);
        return false;
    }
    children.push_back(pid);
    return true;
}

bool DeviceBridge::OpenURL(const std::string& url) {
    if (!IsWebUrl(url)) {
        // The address may come from settings: it is not repeated in the log.
        spdlog::warn("not opening an address that is not a plain http or https one");
        return false;
    }
    spdlog::info("opening a web address");
    if (opener_) return opener_(url);
    return SpawnXdgOpen(url);
}

// Also puts the version code back to 1; the list of spawned children is static and stays.
void DeviceBridge::Reset() { *this = DeviceBridge(); }

}  // namespace engine
