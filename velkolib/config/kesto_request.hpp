#pragma once
// What the two backend request components share: a GET of a backend path
// with a DownloadHandlerJson collector, waited for frame by frame (the frame
// loop never waits), and the one error line of a failed request.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/component.hpp"
#include "platform/web/web_client.hpp"
#include "velkolib/config/download_handler_json.hpp"

namespace VelkoLib {

class KestoRequest : public engine::Component {
  public:
    // Requests still waiting for their answer.
    std::size_t PendingRequests() const { return pending_.size(); }

    void Update() override;
    void OnDestroy() override;

  protected:
    // One request in flight; `tag` tells the owner's kinds of request apart.
    struct Call {
        std::string path;
        int tag = 0;
        engine::WebRequestId id = engine::kNoWebRequest;
        std::shared_ptr<DownloadHandlerJson> handler;
    };

    // Starts a GET of path on the backend. False when there is no usable
    // backend host; `report` writes why (once per launch is enough).
    bool Send(std::string path, int tag, bool report);
    // The body of a successful request, in a later frame than the send.
    virtual void OnAnswer(const Call& call, const std::string& body) = 0;
    // A failed request, after its "kesto request error" line.
    virtual void OnFailed(const Call& call) {}

  private:
    std::vector<Call> pending_;
};

}  // namespace VelkoLib
