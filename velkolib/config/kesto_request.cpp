/*
 * Queues backend requests and delivers their results from the frame update. Send pairs each GET
 * with its own collector; Update polls the collectors and passes a finished call to OnAnswer or
 * OnFailed once. Destruction cancels whatever is still queued.
 */
#include "velkolib/config/kesto_request.hpp"

#include <spdlog/spdlog.h>

#include "platform/engine/engine.hpp"
#include "velkolib/config/backend_address.hpp"
#include "velkolib/config/configuration.hpp"

namespace VelkoLib {

bool KestoRequest::Send(std::string path, int tag, bool report) {
    const std::optional<std::string> base = BackendBaseUrl(Configuration::BACKEND_HOST, report);
    if (!base) return false;
    engine::WebOptions options;
    options.timeout_seconds = Configuration::BACKEND_TIMEOUT_SECONDS;
    options.max_bytes = static_cast<std::uint64_t>(Configuration::BACKEND_MAX_BYTES);
    options.ca_file = Configuration::BACKEND_CA_FILE;
    Call call{std::move(path), tag, engine::kNoWebRequest,
              std::make_shared<DownloadHandlerJson>(
                  static_cast<std::size_t>(Configuration::BACKEND_MAX_BYTES))};
    // The client gets the full address, while call.path stays without the host; the error line
    // prints only the path.
    call.id = engine().web().Get(*base + call.path, call.handler, options);
    pending_.push_back(std::move(call));
    return true;
}

void KestoRequest::Update() {
    for (std::size_t k = 0; k < pending_.size();) {
        if (!pending_[k].handler->IsDone()) {
            ++k;
            continue;
        }
        // Handling may send again; take the call out first.
        const Call call = std::move(pending_[k]);
        // k stays put because the next call slides into this slot: with three calls and the second
        // done, index 1 then holds the third.
        pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(k));
        if (const auto& error = call.handler->Error()) {
            spdlog::error("kesto request error {}: {} ({})", engine::ToString(error->kind),
                          error->message, call.path);
            OnFailed(call);
        } else {
            OnAnswer(call, call.handler->GetText());
        }
        // A handler may destroy this component; the remaining answers must not be delivered to it
        // then.
        if (isDestroyed()) return;
    }
}

void KestoRequest::OnDestroy() {
    for (const Call& call : pending_) engine().web().Cancel(call.id);
    pending_.clear();
}

}  // namespace VelkoLib
