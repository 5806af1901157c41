#include "velkolib/config/backend_address.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cctype>

namespace VelkoLib {

namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == b;
           });
}

}  // namespace

std::optional<std::string> BackendBaseUrl(std::string_view host, bool report) {
    if (host.empty()) {
        if (report) {
            spdlog::info(
                "--no backend host set; remote configuration skipped, built-in values kept");
        }
        return std::nullopt;
    }
    const bool secure = StartsWithNoCase(host, "https://");
    const bool plain = !secure && StartsWithNoCase(host, "http://");
    const std::size_t rest = secure ? 8 : 7;
    // A query or fragment would swallow the paths appended to the base; a
    // blank or control character has no place in a URL.
    const bool clean = std::none_of(host.begin(), host.end(), [](char c) {
        return c == '?' || c == '#' || static_cast<unsigned char>(c) <= ' ';
    });
    if ((!secure && !plain) || !clean || host.size() <= rest || host[rest] == '/') {
        if (report) {
            spdlog::error(
                "--backend host is not an https:// (or http://) base URL; remote "
                "configuration skipped, built-in values kept");
        }
        return std::nullopt;
    }
    if (plain && report) {
        spdlog::warn("--backend host uses plain http; answers are not protected in transit");
    }
    std::string base(host);
    while (base.size() > rest + 1 && base.back() == '/') base.pop_back();
    return base;
}

}  // namespace VelkoLib
