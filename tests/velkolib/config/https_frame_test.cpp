// An HTTPS request against a loopback TLS server: the frames polling it stay
// short because the resolve, the certificate loading and the handshake run
// on the client's own thread, and every handler call still comes on the
// polling thread. The worst poll is printed as a figure.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "loopback_httplib.hpp"
#include "platform/web/download_handler.hpp"
#include "platform/web/web_client.hpp"
#include "self_signed_cert.hpp"

namespace {

namespace fs = std::filesystem;

// Records what arrives and on which thread.
class Recorder : public engine::DownloadHandler {
  public:
    // Returning true tells the client to go on with the download.
    bool ReceiveData(const char* data, std::size_t size) override {
        Note();
        body.append(data, size);
        return true;
    }
    void CompleteContent() override {
        Note();
        completed = true;
    }
    void OnError(const engine::WebError& e) override {
        Note();
        error = e;
    }
    // True for success and for failure, so the polling loop ends either way.
    bool Done() const { return completed || error.has_value(); }

    std::string body;
    bool completed = false;
    std::optional<engine::WebError> error;
    bool offThread = false;

  private:
    // Once set, the flag stays set: a single call from another thread is enough to fail the test.
    void Note() { offThread = offThread || std::this_thread::get_id() != owner_; }
    // Taken when the object is built, so a Recorder has to be created on the thread that will
    // poll.
    std::thread::id owner_ = std::this_thread::get_id();
};

TEST(HttpsFrames, TheHandshakeNeverRunsInAPoll) {
    const fs::path dir =
        fs::temp_directory_path() / ("nb-https-frame-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    velkolib_test::CertFiles cert;
    ASSERT_TRUE(velkolib_test::MakeSelfSignedCert(dir, "server", 1, cert));
    httplib::SSLServer server(cert.cert.c_str(), cert.key.c_str());
    server.Get("/config", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(std::string(20000, 'c'), "application/json");
    });
    // The system picks a free port. Binding before the thread starts means that the number is
    // known here and no other program can take the port in between.
    const int port = server.bind_to_any_port("127.0.0.1");
    // Listening blocks until the server is stopped, so it needs a thread of its own.
    std::thread serving([&] { server.listen_after_bind(); });
    // Waits about two seconds at most, in steps of a millisecond.
    for (int i = 0; i < 2000 && !server.is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(server.is_running());

    struct Case {
        const char* what;
        bool trusted;  // the server's certificate is the one trusted
    };
    // The same server is asked twice. Without its certificate as the trusted one the request must
    // fail with a TLS error; with it, the body must arrive.
    const Case cases[] = {{"the system's certificates (not trusting it)", false},
                          {"its own certificate trusted", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new client for each case, so no connection or trust setting carries over from the
        // first.
        engine::WebClient client;
        auto rec = std::make_shared<Recorder>();
        engine::WebOptions options;
        if (c.trusted) options.ca_file = cert.cert.string();
        client.Get("https://127.0.0.1:" + std::to_string(port) + "/config", rec, options);
        double worstMs = 0.0;
        int polls = 0;
        // The count is a way out if neither completion nor an error comes: with a sleep of a
        // millisecond each, 20000 polls last at least 20 seconds.
        for (; polls < 20000 && !rec->Done(); ++polls) {
            const auto start = std::chrono::steady_clock::now();
            client.Poll();
            const std::chrono::duration<double, std::milli> took =
                std::chrono::steady_clock::now() - start;
            // Only the poll itself is timed; the sleep comes after the measurement.
            worstMs = std::max(worstMs, took.count());
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(rec->Done());
        EXPECT_FALSE(rec->offThread);
        if (c.trusted) {
            EXPECT_TRUE(rec->completed);
            // The size the server sends, so a body that was cut short would fail here.
            EXPECT_EQ(rec->body.size(), 20000u);
        } else {
            ASSERT_TRUE(rec->error.has_value());
            EXPECT_EQ(rec->error->kind, engine::WebErrorKind::Tls);
        }
        // The time is only printed and has no limit to fail on; what the test does check is the
        // thread of the calls.
        std::cout << "[ figure ] " << c.what << ": worst poll " << worstMs << " ms over " << polls
                  << " polls\n";
    }
    // Stopping makes the listening call return, so the join below can finish. The join is needed
    // because destroying a thread that is still joinable ends the program.
    server.stop();
    serving.join();
    fs::remove_all(dir);
}

}  // namespace
