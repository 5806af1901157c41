// Both backend requests against loopback HTTP and HTTPS servers: answers,
// failures of every kind, the test request, and the frame loop running on
// while a request waits.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "../ads/ads_fixture.hpp"
#include "../analytics/log_capture.hpp"
#include "loopback_httplib.hpp"
#include "platform/device/device_bridge.hpp"
#include "platform/store/settings_store.hpp"
#include "platform/ui/text.hpp"
#include "self_signed_cert.hpp"
#include "velkolib/ads/ad_bridge.hpp"
#include "velkolib/ads/ads_manager.hpp"
#include "velkolib/ads/inter_timing.hpp"
#include "velkolib/ads/video_amount.hpp"
#include "velkolib/config/configuration.hpp"
#include "velkolib/config/kesto_ad_request.hpp"
#include "velkolib/config/kesto_config_request.hpp"
#include "velkolib/frame/common.hpp"
#include "velkolib/frame/reset_ad.hpp"

namespace velkolib_test {
namespace {

namespace fs = std::filesystem;
using VelkoLib::AdsManager;
using VelkoLib::Configuration;
using VelkoLib::KestoAdRequest;
using VelkoLib::KestoConfigRequest;

// The one inters entry gives AD_APPLOVIN an amount of 50, which ExpectDownloadedValues looks for.
// The banners list is empty, and the same check expects the banners to stay as they were.
const std::string kAdBody =
    R"({"v":1,"g":"","c":"","banners":[],"inters":[{"i":3,"n":"applovin","a":50,"g":1}],"videos":[]})";
// Once applied, InterPeriod 45 becomes InterShowPeriod 45.0, MakeTen becomes DefaultMode 5, and
// the 2N rate of 1.5 lands at index 5 of CrazyTimeScoreRate.
const std::string kConfigBody =
    R"([{"conKey":"InterPeriod","conValue":"45"},{"conKey":"DefaultMode","conValue":"MakeTen"},)"
    R"({"conKey":"CrazyTimeScore_Mode_2N","conValue":"1.5"}])";

// What one backend stand-in answers; the first path segment picks it.
void Answer(const std::string& scenario, const std::string& what, httplib::Response& res,
            const std::function<void()>& hold) {
    // A prefix test, so the test request's "versionitemTest/..." gets the ad document too; every
    // other path gets the settings list.
    const bool ad = what.rfind("versionitem", 0) == 0;
    const std::string& body = ad ? kAdBody : kConfigBody;
    if (scenario == "ok") {
        res.set_content(body, "application/json");
    } else if (scenario == "status500") {
        // The body is still well-formed JSON, so only the status can make the request fail.
        res.status = 500;
        res.set_content("{\"error\":\"down\"}", "application/json");
    } else if (scenario == "slow") {
        // Blocks this server thread until Release() or five seconds have passed. With the
        // fixture's half-second timeout the client gives up long before that.
        hold();
        res.set_content(body, "application/json");
    } else if (scenario == "big") {
        // Trailing spaces keep the JSON valid, so only the size, over 5000 bytes against a cap of
        // 1000, can cause the refusal.
        res.set_content(body + std::string(5000, ' '), "application/json");
    } else if (scenario == "bigchunked") {
        // Chunked answers carry no Content-Length, so the client can notice the excess only by
        // counting what arrives. Ten parts of 500 spaces go out, at offsets 0 to 4500, and offset
        // 5000 ends the stream.
        res.set_chunked_content_provider("application/json",
                                         [](std::size_t offset, httplib::DataSink& sink) {
                                             if (offset >= 5000) {
                                                 sink.done();
                                             } else {
                                                 const std::string part(500, ' ');
                                                 sink.write(part.data(), part.size());
                                             }
                                             return true;
                                         });
    } else if (scenario == "onebyte") {
        // The offset counts the bytes already sent, so each call sends the next single byte until
        // the whole body is out. This makes the client join a document from the smallest possible
        // pieces.
        res.set_chunked_content_provider("application/json",
                                         [body](std::size_t offset, httplib::DataSink& sink) {
                                             if (offset >= body.size()) {
                                                 sink.done();
                                             } else {
                                                 sink.write(body.data() + offset, 1);
                                             }
                                             return true;
                                         });
    } else if (scenario == "invalid") {
        // Both documents break off inside an object, so they arrive completely but cannot be
        // parsed.
        res.set_content(ad ? "{\"inters\":[{\"i\":3," : "[{\"conKey\":\"InterPeriod\"",
                        "application/json");
    } else if (scenario == "strict") {
        // The order of the entries matters: CrazyFirstCheck comes before the unreadable "soon" and
        // is applied, DefaultMode comes after it and is not. The ad document stays valid.
        res.set_content(
            ad ? kAdBody
               : R"([{"conKey":"CrazyFirstCheck","conValue":"1"},{"conKey":"InterPeriod","conValue":"soon"},)"
                 R"({"conKey":"DefaultMode","conValue":"MakeTen"}])",
            "application/json");
    } else if (scenario == "empty") {
        res.set_content("", "application/json");
    } else if (scenario == "null") {
        // Valid JSON, unlike the empty body above, but neither an object nor a list.
        res.set_content("null", "application/json");
    } else {
        res.status = 404;
    }
}

// A loopback server, plain or TLS, answering every scenario.
class Backend {
  public:
    explicit Backend(std::unique_ptr<httplib::Server> server) : server_(std::move(server)) {
        // One request per connection, so stop() need not wait for a client that keeps an idle
        // connection open.
        server_->set_keep_alive_max_count(1);
        // The first group is the scenario and the second the rest:
        // "/ok/client/configitem/numbloom/googleplay" gives "ok" and
        // "configitem/numbloom/googleplay".
        server_->Get(R"(/(\w+)/client/(.+))", [this](const httplib::Request& req,
                                                     httplib::Response& res) {
            {
                // Handlers run on the server's own threads. The lock must end before Answer,
                // because the hold callback locks the same mutex and it is not recursive.
                std::lock_guard lock(mutex_);
                paths_.push_back(req.path);
            }
            Answer(req.matches[1], req.matches[2], res, [this] {
                // Waiting gives the mutex back, so Paths() and Release() still work while a
                // request is held. If Release() came first, the predicate is already true and
                // nothing waits.
                std::unique_lock lock(mutex_);
                released_cv_.wait_for(lock, std::chrono::seconds(5), [this] { return released_; });
            });
        });
        // Binding happens before the thread starts, so the port is known when the constructor
        // returns; the kernel picks a free one.
        port_ = server_->bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_->listen_after_bind(); });
        // Waits up to about two seconds for the listener. A server that never came up shows in
        // running(), which SetUp asserts.
        for (int i = 0; i < 2000 && !server_->is_running(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~Backend() {
        // Must come first: a handler still held in "slow" would otherwise delay the shutdown and
        // the join until its five seconds are over.
        Release();
        server_->stop();
        if (thread_.joinable()) thread_.join();
    }
    bool running() const { return port_ > 0 && server_->is_running(); }
    int port() const { return port_; }
    void Release() {
        {
            std::lock_guard lock(mutex_);
            // The flag is never cleared, so "slow" requests arriving after a release are answered
            // at once.
            released_ = true;
        }
        released_cv_.notify_all();
    }
    // Returns a copy made under the lock, since handler threads may append while the test reads.
    std::vector<std::string> Paths() {
        std::lock_guard lock(mutex_);
        return paths_;
    }

  private:
    std::unique_ptr<httplib::Server> server_;
    int port_ = -1;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable released_cv_;
    bool released_ = false;
    std::vector<std::string> paths_;
};

// A bare TCP server answering every connection with the same raw response
// and closing it: for headers that cpp-httplib would never send.
class RawServer {
  public:
    explicit RawServer(std::string response) : response_(std::move(response)) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof(address);
        // The port in the address is zero, so bind picks a free one and getsockname reads it back.
        // If any step fails, port_ stays 0 and no thread starts; the test asserts a port above 0.
        if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
            ::listen(fd_, 8) != 0 ||
            ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
            return;
        }
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { Serve(); });
    }
    ~RawServer() {
        // The order matters: the flag is set, shutdown wakes the thread blocked in accept, and the
        // descriptor is closed only after the join, so Serve never uses a number that has been
        // given to something else.
        stop_ = true;
        if (fd_ >= 0) ::shutdown(fd_, SHUT_RDWR);
        if (thread_.joinable()) thread_.join();
        if (fd_ >= 0) ::close(fd_);
    }
    int port() const { return port_; }

  private:
    void Serve() {
        while (!stop_) {
            const int client = ::accept(fd_, nullptr, nullptr);
            if (client < 0) return;
            // Read the request head, then answer and hang up.
            std::string head;
            char buffer[512];
            // The blank line that ends the head may be split over two reads, so the search runs
            // over everything received so far. Closing with unread request bytes could reset the
            // connection and lose the answer.
            while (head.find("\r\n\r\n") == std::string::npos) {
                const ssize_t n = ::recv(client, buffer, sizeof(buffer), 0);
                if (n <= 0) break;
                head.append(buffer, static_cast<std::size_t>(n));
            }
            ::send(client, response_.data(), response_.size(), MSG_NOSIGNAL);
            ::close(client);
        }
    }

    std::string response_;
    int fd_ = -1;
    int port_ = 0;
    std::thread thread_;
    // Atomic because the destructor writes it while the Serve thread reads it.
    std::atomic<bool> stop_{false};
};

// Each test starts with fresh plain and TLS backends, short limits and a copy of the ad tables. It
// then picks a scenario through the host's path, launches, and compares the settings with either
// the built-in or the downloaded values.
class KestoRequests : public adstest::AdsFixture {
  protected:
    static void SetUpTestSuite() {
        // Clients that time out or refuse a large body hang up while the server is still writing;
        // the default SIGPIPE action would end the whole test process.
        signal(SIGPIPE, SIG_IGN);
        // A proxy set in the environment could draw the loopback requests away from these servers.
        for (const char* name :
             {"http_proxy", "https_proxy", "HTTPS_PROXY", "ALL_PROXY", "all_proxy"}) {
            unsetenv(name);
        }
        // The process id keeps test processes that run at the same time out of each other's
        // directory.
        certDir_ = fs::temp_directory_path() / ("nb-kesto-certs-" + std::to_string(::getpid()));
        fs::create_directories(certDir_);
        // Made once for the suite, as every test can share them. A failure is only recorded here
        // and reported by the assertion in SetUp.
        certsMade_ = MakeSelfSignedCert(certDir_, "server", 1, serverCert_) &&
                     MakeSelfSignedCert(certDir_, "stranger", 2, strangerCert_);
    }
    static void TearDownTestSuite() { fs::remove_all(certDir_); }

    void SetUp() override {
        AdsFixture::SetUp();
        // Half a second lets the "slow" scenario time out quickly. The cap of 1000 bytes leaves
        // room for both normal documents but not for the padded ones.
        Configuration::BACKEND_TIMEOUT_SECONDS = 0.5f;
        Configuration::BACKEND_MAX_BYTES = 1000;
        // Stands in for the start menu: it reports a first play and counts the refreshes, so tests
        // can tell whether a settings list reached the menu.
        KestoConfigRequest::SetStartMenuLink({
            .IsFirstPlay = [] { return true; },
            .InitModeByServerConfig = [this] { ++menuRefreshes; },
        });
        ASSERT_TRUE(certsMade_);
        plain_ = std::make_unique<Backend>(std::make_unique<httplib::Server>());
        tls_ = std::make_unique<Backend>(std::make_unique<httplib::SSLServer>(
            serverCert_.cert.c_str(), serverCert_.key.c_str()));
        ASSERT_TRUE(plain_->running());
        ASSERT_TRUE(tls_->running());
        // Copied before any request runs, as the reference for "unchanged" in the checks below.
        banners = AdsManager::instance().banners_android;
        inters = AdsManager::instance().inters_android;
    }
    void TearDown() override {
        // The servers go first, which also releases held requests. Tests with several cases call
        // TearDown and SetUp themselves between cases.
        plain_.reset();
        tls_.reset();
        AdsFixture::TearDown();
    }

    // The scenario becomes the first path segment, and the requests add "/client/..." behind it.
    std::string PlainBase(const std::string& scenario) const {
        return "http://127.0.0.1:" + std::to_string(plain_->port()) + "/" + scenario;
    }
    std::string TlsBase(const std::string& scenario) const {
        return "https://127.0.0.1:" + std::to_string(tls_->port()) + "/" + scenario;
    }

    // Builds the persistent tree (the requests start with it) and runs frames,
    // a millisecond apart, until both requests have ended; false when they
    // have not after many frames.
    bool Launch(const std::string& host) {
        Configuration::BACKEND_HOST = host;
        Build();
        return RunUntilAnswered();
    }
    // Sleeping between steps gives real network threads time, since stepping alone would pass game
    // time without waiting. With 4000 steps the limit is at least four seconds, well above the
    // half-second timeout.
    bool RunUntilAnswered() {
        const auto startFrame = e->time().frameCount;
        for (int i = 0; i < 4000; ++i) {
            e->Step(adstest::kFrame);
            // Nothing pending may also mean that nothing has started yet, so at least two frames
            // must pass before zero counts as answered.
            if (Pending() == 0 && e->time().frameCount > startFrame + 1) {
                framesWaited = static_cast<int>(e->time().frameCount - startFrame);
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
    std::size_t Pending() const {
        std::size_t n = 0;
        // Either object may be absent, before Build or after being destroyed, and then counts as
        // nothing pending.
        if (KestoAdRequest::instance) n += KestoAdRequest::instance->PendingRequests();
        if (auto* config = e->FindObjectOfType<KestoConfigRequest>())
            n += config->PendingRequests();
        return n;
    }

    // The state after a launch that applied nothing: defaults in place, no menu refresh, ad tables
    // equal to the copies from SetUp, and no ad document saved.
    void ExpectBuiltInValues() {
        EXPECT_EQ(Configuration::InterShowPeriod, 60.0f);
        EXPECT_EQ(Configuration::DefaultMode, 2);
        EXPECT_EQ(Configuration::CrazyTimeScoreRate, (std::array<float, 6>{1, 1, 1, 1, 1, 1}));
        EXPECT_EQ(menuRefreshes, 0);
        EXPECT_EQ(AdsManager::instance().banners_android, banners);
        EXPECT_EQ(AdsManager::instance().inters_android, inters);
        EXPECT_FALSE(e->prefs().HasKey(KestoAdRequest::AD_DIST_SAVE));
    }
    void ExpectDownloadedValues() {
        EXPECT_EQ(Configuration::InterShowPeriod, 45.0f);
        EXPECT_EQ(Configuration::DefaultMode, 5);
        EXPECT_EQ(Configuration::CrazyTimeScoreRate[5], 1.5f);
        EXPECT_EQ(menuRefreshes, 1);
        EXPECT_EQ(AdsManager::instance().inters_android[VelkoLib::AD_APPLOVIN].a, 50);
        EXPECT_EQ(AdsManager::instance().banners_android, banners);
        // The document is saved exactly as received, wrapped as the single element of an "Items"
        // list.
        EXPECT_EQ(e->prefs().GetString(KestoAdRequest::AD_DIST_SAVE),
                  "{\"Items\":[" + kAdBody + "]}");
    }
    // Gives an empty string when there is no toast or it has no text, so a comparison fails
    // instead of following a null pointer.
    std::string ToastText() const {
        engine::GameObject* toast = e->Find("ToastText");
        auto* text = toast ? toast->GetComponent<engine::Text>() : nullptr;
        return text ? text->text : "";
    }

    static inline fs::path certDir_;
    static inline CertFiles serverCert_, strangerCert_;
    static inline bool certsMade_ = false;
    std::unique_ptr<Backend> plain_, tls_;
    std::array<VelkoLib::VersionAd, VelkoLib::AD_NUM> banners, inters;
    // SetUp does not reset this, so it keeps counting over the cases of a test that restarts the
    // fixture in a loop.
    int menuRefreshes = 0;
    int framesWaited = 0;
};

TEST_F(KestoRequests, BothDocumentsOverHttps) {
    // The certificate is self-signed, so the server's own certificate file also serves as the
    // authority that vouches for it.
    Configuration::BACKEND_CA_FILE = serverCert_.cert.string();
    LogCapture log;
    ASSERT_TRUE(Launch(TlsBase("ok")));
    ExpectDownloadedValues();
    EXPECT_FALSE(log.Mentions("plain http"));
    const auto paths = tls_->Paths();
    EXPECT_NE(std::find(paths.begin(), paths.end(),
                        "/ok/client/versionitem/v2/numbloom/googleplay/6-6-6"),
              paths.end());
    EXPECT_NE(std::find(paths.begin(), paths.end(), "/ok/client/configitem/numbloom/googleplay"),
              paths.end());
}

TEST_F(KestoRequests, BothDocumentsOverPlainHttpWithAWarning) {
    LogCapture log;
    // The extra slash at the end of the host must be dropped when the path is added:
    // "/ok//client/..." would not match the server's route and would get a 404.
    ASSERT_TRUE(Launch(PlainBase("ok") + "/"));
    ExpectDownloadedValues();
    EXPECT_TRUE(log.Mentions("plain http"));
    EXPECT_TRUE(log.Has("kesto request success"));
}

TEST_F(KestoRequests, OneByteChunks) {
    ASSERT_TRUE(Launch(PlainBase("onebyte")));
    ExpectDownloadedValues();
}

struct Failure {
    const char* name;
    const char* scenario;
    // The word expected right after "kesto request error " in the log.
    const char* errorKind;
};

TEST_F(KestoRequests, FailuresKeepEveryValue) {
    const Failure failures[] = {
        {"HTTP 500", "status500", "Http"},
        {"no answer in time", "slow", "Timeout"},
        {"a body over the cap", "big", "TooLarge"},
        {"a streamed body over the cap", "bigchunked", "TooLarge"},
    };
    for (const Failure& f : failures) {
        SCOPED_TRACE(f.name);
        // Each case needs a new launch with untouched settings. The test framework has already run
        // SetUp once and runs TearDown after the last case, so calling them in this order keeps
        // the pairs matched.
        TearDown();
        SetUp();
        LogCapture log;
        ASSERT_TRUE(Launch(PlainBase(f.scenario)));
        ExpectBuiltInValues();
        EXPECT_TRUE(log.Mentions(std::string("kesto request error ") + f.errorKind))
            << "no error line";
        // One line per request, naming its path.
        EXPECT_TRUE(log.Mentions("(/client/versionitem/v2/numbloom/googleplay/6-6-6)"));
        EXPECT_TRUE(log.Mentions("(/client/configitem/numbloom/googleplay)"));
        EXPECT_FALSE(log.Has("kesto request success"));
    }
}

TEST_F(KestoRequests, MissingOrWrongContentLengths) {
    struct Case {
        const char* name;
        std::string head;  // status line and headers, without the blank line
        std::string body;
        bool applied;
    };
    const std::string settings = R"([{"conKey":"InterPeriod","conValue":"45"}])";
    // The settings list is 42 bytes long. A length of 10 cuts it to [{"conKey", which is no
    // complete JSON; 900 is under the cap, so that case fails because the connection ends early;
    // 4000000000 is far above the 1000 allowed.
    const Case cases[] = {
        {"no length, the end of the body is the hang-up", "HTTP/1.1 200 OK\r\nConnection: close",
         settings, true},
        {"a length shorter than the body", "HTTP/1.1 200 OK\r\nContent-Length: 10", settings,
         false},
        {"a length longer than the body", "HTTP/1.1 200 OK\r\nContent-Length: 900", settings,
         false},
        {"a length far over the cap", "HTTP/1.1 200 OK\r\nContent-Length: 4000000000", settings,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // Both requests get this same answer. A settings list is no ad document, so the inters
        // must stay unchanged even in the case where the list is applied.
        RawServer server(c.head + "\r\n\r\n" + c.body);
        ASSERT_GT(server.port(), 0);
        ASSERT_TRUE(Launch("http://127.0.0.1:" + std::to_string(server.port())));
        EXPECT_EQ(Configuration::InterShowPeriod, c.applied ? 45.0f : 60.0f);
        EXPECT_EQ(AdsManager::instance().inters_android, inters);
    }
}

TEST_F(KestoRequests, ConnectionRefused) {
    // A port that was just free: nothing listens on it.
    int port = 0;
    {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        ASSERT_GE(fd, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof(address);
        ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), size), 0);
        ASSERT_EQ(::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size), 0);
        port = ntohs(address.sin_port);
        ::close(fd);
    }
    ASSERT_GT(port, 0);
    LogCapture log;
    ASSERT_TRUE(Launch("http://127.0.0.1:" + std::to_string(port)));
    ExpectBuiltInValues();
    // A refused connection has its own error kind, distinct from the Timeout of a server that
    // accepts but stays silent.
    EXPECT_TRUE(log.Mentions("kesto request error Network"));
}

TEST_F(KestoRequests, UnverifiedCertificatesAreRefused) {
    struct Case {
        const char* name;
        std::string trusted;  // empty: the system's certificates
    };
    // The stranger certificate names the same address and differs in its key, so the second
    // refusal cannot come from a host name mismatch.
    const Case cases[] = {{"a certificate nobody vouches for", ""},
                          {"another certificate than the trusted one", strangerCert_.cert}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Configuration::BACKEND_CA_FILE = c.trusted;
        LogCapture log;
        ASSERT_TRUE(Launch(TlsBase("ok")));
        ExpectBuiltInValues();
        EXPECT_TRUE(log.Mentions("kesto request error Tls"));
        // The handshake fails before any HTTP is sent, so the server must not have seen a path.
        EXPECT_TRUE(tls_->Paths().empty()) << "a request got through";
    }
}

TEST_F(KestoRequests, InvalidAnswersApplyNothing) {
    LogCapture log;
    ASSERT_TRUE(Launch(PlainBase("invalid")));
    EXPECT_EQ(Configuration::InterShowPeriod, 60.0f);
    EXPECT_EQ(AdsManager::instance().inters_android, inters);
    EXPECT_TRUE(log.Mentions("is not valid JSON"));
}

TEST_F(KestoRequests, AStrictValueStopsTheRest) {
    ASSERT_TRUE(Launch(PlainBase("strict")));
    // The entry ahead of the bad one keeps its effect: a list is applied in order and not rolled
    // back. The missing menu refresh shows that processing stopped early.
    EXPECT_EQ(Configuration::CrazyFirstCheck, 1);
    EXPECT_EQ(Configuration::InterShowPeriod, 60.0f);
    EXPECT_EQ(Configuration::DefaultMode, 2);
    EXPECT_EQ(menuRefreshes, 0);
}

TEST_F(KestoRequests, EmptyAndNullBodiesApplyNothing) {
    for (const char* scenario : {"empty", "null"}) {
        SCOPED_TRACE(scenario);
        TearDown();
        SetUp();
        ASSERT_TRUE(Launch(PlainBase(scenario)));
        EXPECT_EQ(Configuration::InterShowPeriod, 60.0f);
        EXPECT_EQ(AdsManager::instance().banners_android, banners);
        EXPECT_EQ(AdsManager::instance().inters_android, inters);
    }
}

TEST_F(KestoRequests, FramesRunWhileTheBackendIsSilent) {
    // Raised from half a second so that the timeout cannot end the requests while the 30 frames
    // run; the server holds its answers for up to five seconds.
    Configuration::BACKEND_TIMEOUT_SECONDS = 30.0f;
    Configuration::BACKEND_HOST = PlainBase("slow");
    Build();
    const auto start = e->time().frameCount;
    for (int i = 0; i < 30; ++i) {
        e->Step(adstest::kFrame);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(e->time().frameCount, start + 30);
    // Both requests are still open after 30 frames, which shows that stepping never waited for the
    // network.
    EXPECT_EQ(Pending(), 2u);
    EXPECT_EQ(Configuration::InterShowPeriod, 60.0f);
    plain_->Release();
    ASSERT_TRUE(RunUntilAnswered());
    ExpectDownloadedValues();
}

TEST_F(KestoRequests, TheAnswerReachesTheInterstitialCheck) {
    ASSERT_TRUE(Launch(PlainBase("ok")));
    ASSERT_EQ(Configuration::InterShowPeriod, 45.0f);
    VelkoLib::InterTiming* timing = VelkoLib::InterTiming::Instance();
    ASSERT_NE(timing, nullptr);
    LogCapture log;
    VelkoLib::InterTiming::InterShowTiming("MainStart");
    // The space after the number keeps a longer value such as 450 from matching.
    EXPECT_TRUE(log.Mentions("period 45 "));
}

TEST_F(KestoRequests, NoBackendMeansOneLineAndNoRequest) {
    struct Case {
        const char* name;
        std::string host;
        const char* line;
    };
    // These hosts are turned down before any connection is made: none at all, a scheme other than
    // the web ones, a scheme without a host, and a host with a query, behind which no path could
    // be added.
    const Case cases[] = {
        {"empty", "", "--no backend host set"},
        {"not a web address", "ftp://127.0.0.1/x", "--backend host is not an https://"},
        {"no host", "https://", "--backend host is not an https://"},
        {"a query", "https://127.0.0.1/?a=1", "--backend host is not an https://"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        LogCapture log;
        Configuration::BACKEND_HOST = c.host;
        Build();
        Seconds(0.2f);
        EXPECT_EQ(Pending(), 0u);
        const auto lines = log.Lines();
        // Exactly one line for the whole launch, although two requests depend on the host.
        EXPECT_EQ(std::count_if(
                      lines.begin(), lines.end(),
                      [](const std::string& l) { return l.find("backend") != std::string::npos; }),
                  1);
        EXPECT_TRUE(log.Mentions(c.line));
        ExpectBuiltInValues();
    }
}

TEST_F(KestoRequests, TheDiagnosticsSwitchStartsTheTestRequest) {
    struct Case {
        const char* scenario;
        const char* tip;
    };
    for (const Case& c : {Case{"ok", "success"}, Case{"status500", "fail"}}) {
        SCOPED_TRACE(c.scenario);
        TearDown();
        SetUp();
        ASSERT_TRUE(Launch(PlainBase(c.scenario)));
        ASSERT_NE(KestoAdRequest::instance, nullptr);
        EXPECT_FALSE(KestoAdRequest::instance->adTestGet);
        // This flag decides whether AdLogSwitch sends anything; the next test leaves it alone and
        // expects no request.
        VelkoLib::Common::instance().adTestOpen = true;
        VelkoLib::ResetAD::AdLogSwitch();
        EXPECT_TRUE(KestoAdRequest::instance->adTestGet);
        ASSERT_TRUE(RunUntilAnswered());
        EXPECT_EQ(ToastText(), c.tip);
        // The server records a path before it answers, so the failing case is found here as well.
        const auto paths = plain_->Paths();
        EXPECT_NE(std::find(paths.begin(), paths.end(),
                            std::string("/") + c.scenario +
                                "/client/versionitemTest/numbloom/googleplay"),
                  paths.end());
    }
}

TEST_F(KestoRequests, TheDiagnosticsSwitchWithoutTheAdTestSendsNothing) {
    ASSERT_TRUE(Launch(PlainBase("ok")));
    VelkoLib::ResetAD::AdLogSwitch();
    EXPECT_FALSE(KestoAdRequest::instance->adTestGet);
    EXPECT_EQ(Pending(), 0u);
}

TEST_F(KestoRequests, AnAnswerAfterTheRequestsAreGoneTouchesNothing) {
    Configuration::BACKEND_TIMEOUT_SECONDS = 30.0f;
    Configuration::BACKEND_HOST = PlainBase("slow");
    Build();
    Seconds(0.1f);
    ASSERT_EQ(Pending(), 2u);
    // Destroyed while both answers are still held, so the answers arrive when their receivers no
    // longer exist. The frames after this let the removal take effect before the static pointers
    // are checked.
    e->Destroy(*e->Find("KestoAdRequest"));
    e->Destroy(*e->Find("KestoConfigRequest"));
    Seconds(0.1f);
    EXPECT_EQ(KestoAdRequest::instance, nullptr);
    EXPECT_FALSE(static_cast<bool>(VelkoLib::ResetAD::adTestRequest));
    plain_->Release();
    // Gives the released answers about 200 milliseconds and as many frames to arrive and, if
    // anything still listened, to change a value.
    for (int i = 0; i < 200; ++i) {
        e->Step(adstest::kFrame);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ExpectBuiltInValues();
}

// The example documents under config/backend, served as static files, are
// the built-in values: a launch against them changes nothing.
TEST_F(KestoRequests, TheShippedDocumentsAreTheBuiltInValues) {
    httplib::Server files;
    files.set_keep_alive_max_count(1);
    ASSERT_TRUE(files.set_mount_point("/", std::string(NUMBLOOM_SOURCE_DIR) + "/config/backend"));
    const int port = files.bind_to_any_port("127.0.0.1");
    ASSERT_GT(port, 0);
    std::thread thread([&] { files.listen_after_bind(); });
    for (int i = 0; i < 2000 && !files.is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // The videos and the enabled flags are copied before the launch, since the downloaded ad
    // document could change both.
    const auto videos = VelkoLib::VideoAmount::instance().ad_videos;
    std::array<int, VelkoLib::AD_NUM> enabled{};
    for (int k = 0; k < VelkoLib::AD_NUM; ++k)
        enabled[k] = VelkoLib::AdBridge::instance().IsAdEnable(k);
    LogCapture log;
    Configuration::InterShowPeriod = 1.0f;  // shows that the list was applied
    Configuration::BACKEND_MAX_BYTES = 64 * 1024;

    // Kept in a variable instead of asserted here: a failed assertion returns at once, and
    // destroying a thread that was not joined ends the process.
    const bool answered = Launch("http://127.0.0.1:" + std::to_string(port));
    files.stop();
    thread.join();
    ASSERT_TRUE(answered);
    EXPECT_FALSE(log.Mentions("kesto request error"));
    EXPECT_EQ(Configuration::InterShowPeriod, 60.0f);
    EXPECT_EQ(Configuration::DefaultMode, 2);
    EXPECT_EQ(Configuration::CrazyTimeScoreRate, (std::array<float, 6>{1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(Configuration::CrazyAdWaitTimes, 3.0f);
    EXPECT_EQ(Configuration::CrazyFirstCheck, 0);
    EXPECT_EQ(Configuration::Banner_CN_APL, 0);
    EXPECT_FALSE(VelkoLib::Common::instance().adTestOpen);
    EXPECT_EQ(AdsManager::instance().banners_android, banners);
    EXPECT_EQ(AdsManager::instance().inters_android, inters);
    EXPECT_EQ(VelkoLib::VideoAmount::instance().ad_videos, videos);
    for (int k = 0; k < VelkoLib::AD_NUM; ++k)
        EXPECT_EQ(VelkoLib::AdBridge::instance().IsAdEnable(k), enabled[k]) << k;
    // The ad values are equal before and after, so the saved document is the evidence that the
    // download was really taken in.
    EXPECT_TRUE(e->prefs().HasKey(KestoAdRequest::AD_DIST_SAVE));
}

}  // namespace
}  // namespace velkolib_test
