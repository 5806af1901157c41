/*
 * Runs the web client against a real HTTP server on the loopback interface, started afresh for
 * each test on its own thread. Get only queues work: transfers advance and handlers are called
 * from Poll, so the tests poll in a loop until a recording handler has had its final callback.
 * That handler also checks the order of calls, which is the length, then data, then one completion
 * or error. The server's waiting route holds its answer until the test releases it, which makes
 * timeouts, cancelling and destruction repeatable.
 */
#include "platform/web/web_client.hpp"

// The Debian build of cpp-httplib is compiled with these; its header must see
// the same ones or the library's classes would not match ours.
#ifndef CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_OPENSSL_SUPPORT
#endif
#ifndef CPPHTTPLIB_ZLIB_SUPPORT
#define CPPHTTPLIB_ZLIB_SUPPORT
#endif
#ifndef CPPHTTPLIB_BROTLI_SUPPORT
#define CPPHTTPLIB_BROTLI_SUPPORT
#endif
#include <gtest/gtest.h>
#include <httplib.h>
#include <signal.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/data_folder.hpp"
#include "platform/web/download_handler.hpp"

namespace fs = std::filesystem;
using engine::WebErrorKind;

namespace {

// Records every callback, and checks their order as they come.
class Recorder : public engine::DownloadHandler {
  public:
    void ReceiveContentLength(std::uint64_t length) override {
        EXPECT_EQ(chunks, 0) << "the length came after data";
        EXPECT_EQ(finals, 0);
        // Stays unset when the server announces no length, which differs from an announced length
        // of 0.
        content_length = length;
        ++length_calls;
    }
    bool ReceiveData(const char* data, std::size_t size) override {
        EXPECT_EQ(finals, 0) << "data after the end";
        body.append(data, size);
        ++chunks;
        // The chunk is recorded before the hook runs, so a handler that refuses its first chunk
        // still counts one.
        if (on_data) return on_data();
        return true;
    }
    void CompleteContent() override {
        EXPECT_EQ(finals, 0);
        complete = true;
        // Raised before the hook, which may start a request or destroy the client, so Done already
        // holds inside it.
        ++finals;
        if (on_final) on_final();
    }
    void OnError(const engine::WebError& e) override {
        EXPECT_EQ(finals, 0);
        error = e;
        ++finals;
        if (on_final) on_final();
    }
    bool Done() const { return finals > 0; }

    std::optional<std::uint64_t> content_length;
    int length_calls = 0;
    std::string body;
    int chunks = 0;
    bool complete = false;
    std::optional<engine::WebError> error;
    // Completion and error share this counter, so a value of 1 means exactly one ending of either
    // kind.
    int finals = 0;
    std::function<bool()> on_data;   // the answer of ReceiveData, when set
    std::function<void()> on_final;  // runs after the final callback
};

std::string Pattern(std::size_t size) {
    // Neighbouring letters differ by 7 and each block of 251 bytes shifts by one more, so lost or
    // reordered data shows up. Byte 0 is 'a', byte 1 'h', and byte 251 is (1757 + 1) % 26 = 16,
    // 'q', where an unshifted pattern would give 'p'.
    std::string text(size, '\0');
    for (std::size_t i = 0; i < size; ++i)
        text[i] = static_cast<char>('a' + (i * 7 + i / 251) % 26);
    return text;
}

// Large enough that the body reaches the handler in more than one chunk.
constexpr std::size_t kBigSize = 200 * 1024;

class WebClientTest : public ::testing::Test {
  protected:
    void SetUp() override {
        signal(SIGPIPE, SIG_IGN);  // a client that hangs up must not kill the server
        // No proxy may stand between the client and the local server.
        for (const char* name :
             {"http_proxy", "https_proxy", "HTTPS_PROXY", "ALL_PROXY", "all_proxy"}) {
            unsetenv(name);
        }
        // One request per connection, so no idle connection keeps a server thread busy when the
        // test ends.
        server_.set_keep_alive_max_count(1);
        server_.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(Pattern(kBigSize), "application/octet-stream");
        });
        server_.Get("/empty", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("", "text/plain");
        });
        server_.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("not here", "text/plain");
        });
        server_.Get("/large", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(2000, 'x'), "text/plain");
        });
        // No Content-Length: the cap must be enforced while the data streams in.
        server_.Get("/chunked-large", [](const httplib::Request&, httplib::Response& res) {
            // Sends parts of 500 bytes until the offset reaches 5000, ten parts in all; the cap
            // tests rely on that exact total.
            res.set_chunked_content_provider("text/plain",
                                             [](std::size_t offset, httplib::DataSink& sink) {
                                                 if (offset >= 5000) {
                                                     sink.done();
                                                 } else {
                                                     std::string part(500, 'c');
                                                     sink.write(part.data(), part.size());
                                                 }
                                                 return true;
                                             });
        });
        // Answers only once the test releases it (or after 5 s at the latest).
        server_.Get("/wait", [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock lock(mutex_);
            // Waiting on the flag, not just the signal, means a release that comes before the
            // request is not lost.
            released_cv_.wait_for(lock, std::chrono::seconds(5), [this] { return released_; });
            res.set_content("late", "text/plain");
        });
        server_.Get(R"(/redirect/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
            // Counts down one hop at a time: /redirect/3 goes through 2 and 1 to 0 and so takes
            // three redirects to land.
            int left = std::stoi(req.matches[1]);
            if (left == 0) {
                res.set_content("landed", "text/plain");
            } else {
                res.set_redirect("/redirect/" + std::to_string(left - 1));
            }
        });
        server_.Get("/to-file", [](const httplib::Request&, httplib::Response& res) {
            // An allowed address that leads to a scheme the client must refuse, so checking the
            // first URL alone is not enough.
            res.set_redirect("file:///etc/hostname");
        });

        // The system picks a free port, so test runs side by side do not collide; binding before
        // the thread starts makes the port known here.
        port_ = server_.bind_to_any_port("127.0.0.1");
        ASSERT_GT(port_, 0);
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // Waits for up to 2000 short sleeps, so a test begins only when the server is running.
        for (int i = 0; i < 2000 && !server_.is_running(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(server_.is_running());
    }

    void TearDown() override {
        // Must come first: a handler still held on the waiting route would keep the server from
        // finishing for up to 5 seconds.
        Release();
        server_.stop();
        // A std::thread that is still joinable when destroyed ends the program, so it is joined
        // here; stop is what lets its listening call return.
        if (thread_.joinable()) thread_.join();
    }

    void Release() {
        {
            std::lock_guard lock(mutex_);
            released_ = true;
        }
        // Notified after the lock is dropped, so the woken handler does not run straight into a
        // held mutex. The flag stays set, and later requests to the route answer at once.
        released_cv_.notify_all();
    }

    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

    // Polls until DONE holds, with a short sleep between frames; bounded by a
    // count of frames, not by a clock.
    static bool PollUntil(engine::WebClient& client, const std::function<bool()>& done,
                          int max_frames = 2000) {
        // With 5 ms between polls, 2000 frames allow at least 10 seconds.
        for (int i = 0; i < max_frames; ++i) {
            client.Poll();
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }

    httplib::Server server_;
    int port_ = -1;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable released_cv_;
    bool released_ = false;
};

}  // namespace

TEST_F(WebClientTest, BodyArrivesInChunksAfterItsLength) {
    engine::WebClient client;
    auto rec = std::make_shared<Recorder>();
    engine::WebRequestId id = client.Get(Url("/big"), rec);
    EXPECT_NE(id, engine::kNoWebRequest);
    // The request counts as pending as soon as Get returns, before any Poll.
    EXPECT_EQ(client.PendingCount(), 1u);
    ASSERT_TRUE(PollUntil(client, [&] { return rec->Done(); }));
    // The message is read only if the check fails, when an error has been recorded.
    ASSERT_TRUE(rec->complete) << rec->error->message;
    EXPECT_EQ(rec->length_calls, 1);
    EXPECT_EQ(rec->content_length, kBigSize);
    EXPECT_GT(rec->chunks, 1);
    EXPECT_EQ(rec->body, Pattern(kBigSize));
    EXPECT_EQ(client.PendingCount(), 0u);
}

TEST_F(WebClientTest, EmptyBodyCompletes) {
    engine::WebClient client;
    auto rec = std::make_shared<Recorder>();
    client.Get(Url("/empty"), rec);
    ASSERT_TRUE(PollUntil(client, [&] { return rec->Done(); }));
    EXPECT_TRUE(rec->complete);
    // A length of 0 is announced, not left out, and no empty chunk is delivered.
    EXPECT_EQ(rec->content_length, 0u);
    EXPECT_EQ(rec->chunks, 0);
}

TEST_F(WebClientTest, NotFoundIsAnHttpError) {
    engine::WebClient client;
    auto rec = std::make_shared<Recorder>();
    client.Get(Url("/missing"), rec);
    ASSERT_TRUE(PollUntil(client, [&] { return rec->Done(); }));
    ASSERT_TRUE(rec->error.has_value());
    EXPECT_EQ(rec->error->kind, WebErrorKind::Http);
    EXPECT_EQ(rec->error->http_status, 404);
    EXPECT_FALSE(rec->complete);
    EXPECT_EQ(rec->body, "");  // an error page is not content
}

TEST_F(WebClientTest, AnnouncedBodyOverTheCapIsTooLarge) {
    engine::WebClient client;
    auto rec = std::make_shared<Recorder>();
    // The server announces 2000 bytes against a cap of 1000, so the length alone is enough to tell
    // that the body is too large.
    client.Get(Url("/large"), rec, engine::WebOptions{.max_bytes = 1000});
    ASSERT_TRUE(PollUntil(client, [&] { return rec->Done(); }));
    ASSERT_TRUE(rec->error.has_value());
    EXPECT_EQ(rec->error->kind, WebErrorKind::TooLarge);
    EXPECT_LE(rec->body.size(), 1000u);
}

TEST_F(WebClientTest, StreamedBodyOverTheCapIsStopped) {
    engine::WebClient client;
    auto rec = std::make_shared<Recorder>();
    // The cap falls inside the third 500-byte part, so a client that checked only after handing a
    // part over would deliver 1500 bytes.
    client.Get(Url("/chunked-large"), rec, engine::WebOptions{.max_bytes = 1200});
    ASSERT_TRUE(PollUntil(client, [&] { return rec->Done(); }));
    ASSERT_TRUE(rec->error.has_value());
    EXPECT_EQ(rec->error->kind, WebErrorKind::TooLarge);
    EXPECT_LE(rec->body.size(), 1200u);
    EXPECT_FALSE(rec->content_length.has_value());

    // Exactly at the cap is fine.
    auto exact = std::make_shared<Recorder>();
    // The body is ten parts of 500, exactly 5000: the cap is the largest size allowed, not the
    // first one refused.
    client.Get(Url("/chunked-large"), exact, engine::WebOptions{.max_bytes = 5000});
    ASSERT_TRUE(PollUntil(client, [&] { return exact->Done(); }));
    EXPECT_TRUE(exact->complete);
    EXPECT_EQ(exact->body.size(), 5000u);
}

TEST_F(WebClientTest, StalledServerTimesOut) {
    engine::WebClient client;
    auto rec = std::make_shared<Recorder>();
    // Well below the 5 seconds the server would hold its answer, so the client's own limit has to
    // end the request.
    client.Get(Url("/wait"), rec, engine::WebOptions{.timeout_seconds = 0.5});
    ASSERT_TRUE(PollUntil(
        client, [&] { return rec->Done(); }, 1000));
    ASSERT_TRUE(rec->error.has_value());
    EXPECT_EQ(rec->error->kind, WebErrorKind::Timeout);
    // The late answer must not reach the handler as content.
    EXPECT_EQ(rec->body, "");
}

TEST_F(WebClientTest, PollDoesNotWaitForTheServer) {
    engine::WebClient client;
    auto rec = std::make_shared<Recorder>();
    client.Get(Url("/wait"), rec);
    // The server holds its answer until released; a Poll that waited for it
    // would come back (after 5 s) with the request finished.
    for (int i = 0; i < 5; ++i) client.Poll();
    EXPECT_FALSE(rec->Done());
    EXPECT_EQ(client.PendingCount(), 1u);
    Release();
    // The same request then finishes normally, which shows that it was waiting and had not failed.
    ASSERT_TRUE(PollUntil(client, [&] { return rec->Done(); }));
    EXPECT_TRUE(rec->complete);
    EXPECT_EQ(rec->body, "late");
}

TEST_F(WebClientTest, HttpsAgainstAPlainServerFails) {
    engine::WebClient client;
    auto rec = std::make_shared<Recorder>();
    // The TLS handshake meets a server that speaks plain HTTP, and this must be reported as a TLS
    // error, not as a general network one.
    client.Get("https://127.0.0.1:" + std::to_string(port_) + "/big", rec);
    ASSERT_TRUE(PollUntil(client, [&] { return rec->Done(); }));
    EXPECT_FALSE(rec->complete);
    ASSERT_TRUE(rec->error.has_value());
    EXPECT_EQ(rec->error->kind, WebErrorKind::Tls) << rec->error->message;
    EXPECT_EQ(rec->chunks, 0);
}

TEST_F(WebClientTest, OtherSchemesAreRefused) {
    std::string pattern = (fs::temp_directory_path() / "nb-web-XXXXXX").string();
    // mkdtemp writes the chosen name into its argument, so it needs a writable buffer that ends in
    // a null character.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    ASSERT_NE(mkdtemp(name.data()), nullptr);
    fs::path dir(name.data());
    // The file exists and can be read, so an error below comes from the scheme and not from a
    // missing file.
    ASSERT_TRUE(engine::WriteFileAtomically(dir / "secret.txt", "secret"));

    engine::WebClient client;
    std::vector<std::shared_ptr<Recorder>> recs;
    for (std::string url :
         {"file://" + (dir / "secret.txt").string(), "FILE://" + (dir / "secret.txt").string(),
          std::string("ftp://127.0.0.1/x"), std::string("gopher://127.0.0.1/"),
          std::string("not a url"), std::string("")}) {
        recs.push_back(std::make_shared<Recorder>());
        // Even a refused URL gets a proper id; the refusal arrives later through the handler, as
        // every other outcome does.
        EXPECT_NE(client.Get(url, recs.back()), engine::kNoWebRequest);
    }
    for (auto& rec : recs) EXPECT_FALSE(rec->Done()) << "called back inside Get()";
    // One Poll delivers all six refusals, since no transfer has to be waited for.
    client.Poll();
    for (auto& rec : recs) {
        ASSERT_TRUE(rec->error.has_value());
        EXPECT_EQ(rec->error->kind, WebErrorKind::Network);
        EXPECT_EQ(rec->body, "");
    }
    EXPECT_EQ(client.PendingCount(), 0u);
    fs::remove_all(dir);
}

TEST_F(WebClientTest, RedirectsAreFollowedUpToThree) {
    engine::WebClient client;
    auto three = std::make_shared<Recorder>();
    auto four = std::make_shared<Recorder>();
    auto to_file = std::make_shared<Recorder>();
    client.Get(Url("/redirect/3"), three);
    client.Get(Url("/redirect/4"), four);
    client.Get(Url("/to-file"), to_file);
    // The three requests share one client and run side by side.
    ASSERT_TRUE(
        PollUntil(client, [&] { return three->Done() && four->Done() && to_file->Done(); }));
    EXPECT_TRUE(three->complete);
    EXPECT_EQ(three->body, "landed");
    ASSERT_TRUE(four->error.has_value());
    // The fourth redirect goes over the limit and ends as a network error, not with the last
    // redirect's page as content.
    EXPECT_EQ(four->error->kind, WebErrorKind::Network);
    ASSERT_TRUE(to_file->error.has_value());
    // Nothing from the local file the redirect points at may arrive.
    EXPECT_EQ(to_file->body, "");
}

TEST_F(WebClientTest, CancelStopsTheTransferAndReportsOnTheNextPoll) {
    engine::WebClient client;
    auto rec = std::make_shared<Recorder>();
    engine::WebRequestId id = client.Get(Url("/wait"), rec);
    client.Poll();
    EXPECT_TRUE(client.Cancel(id));
    // Cancel itself does not call the handler; the report waits for the next Poll.
    EXPECT_FALSE(rec->Done());
    // A second Cancel is refused although the first has not been reported yet.
    EXPECT_FALSE(client.Cancel(id));
    client.Poll();
    ASSERT_TRUE(rec->error.has_value());
    EXPECT_EQ(rec->error->kind, WebErrorKind::Cancelled);
    // Lets the server answer after all; the polls that follow must neither deliver that answer nor
    // end the request a second time.
    Release();
    for (int i = 0; i < 20; ++i) client.Poll();
    EXPECT_EQ(rec->finals, 1);
    EXPECT_EQ(rec->body, "");
    EXPECT_FALSE(client.Cancel(12345));
}

TEST_F(WebClientTest, HandlerCanStopOrCancelFromItsCallback) {
    engine::WebClient client;
    auto refuse = std::make_shared<Recorder>();
    // Returning false from ReceiveData asks the client to stop, which is reported as Aborted to
    // keep it apart from Cancel.
    refuse->on_data = [] { return false; };
    client.Get(Url("/big"), refuse);

    auto self_cancel = std::make_shared<Recorder>();
    engine::WebRequestId self_id = client.Get(Url("/big"), self_cancel);
    // Set after Get because it needs the id; that is early enough, since data arrives only during
    // Poll.
    self_cancel->on_data = [&] {
        client.Cancel(self_id);
        // Says "go on", so the Cancel above is the sole reason the transfer stops and the error is
        // Cancelled, not Aborted.
        return true;
    };
    ASSERT_TRUE(PollUntil(client, [&] { return refuse->Done() && self_cancel->Done(); }));
    ASSERT_TRUE(refuse->error.has_value());
    EXPECT_EQ(refuse->error->kind, WebErrorKind::Aborted);
    EXPECT_EQ(refuse->chunks, 1);
    ASSERT_TRUE(self_cancel->error.has_value());
    EXPECT_EQ(self_cancel->error->kind, WebErrorKind::Cancelled);
    EXPECT_EQ(self_cancel->chunks, 1);
    // Further polls must not bring a second ending for either request.
    for (int i = 0; i < 10; ++i) client.Poll();
    EXPECT_EQ(refuse->finals, 1);
    EXPECT_EQ(self_cancel->finals, 1);
}

TEST_F(WebClientTest, HandlerCanStartAnotherRequest) {
    engine::WebClient client;
    auto second = std::make_shared<Recorder>();
    auto first = std::make_shared<Recorder>();
    // Runs inside Poll, so the client has to accept a new request while it is still delivering
    // results.
    first->on_final = [&] { client.Get(Url("/redirect/0"), second); };
    client.Get(Url("/empty"), first);
    ASSERT_TRUE(PollUntil(client, [&] { return second->Done(); }));
    EXPECT_TRUE(first->complete);
    EXPECT_EQ(second->body, "landed");
}

TEST_F(WebClientTest, DestroyingTheClientSilencesItsHandlers) {
    auto waiting = std::make_shared<Recorder>();
    auto queued = std::make_shared<Recorder>();
    {
        // The inner scope destroys the client while one transfer is running and one refusal is
        // still undelivered.
        engine::WebClient client;
        client.Get(Url("/wait"), waiting);
        client.Poll();
        client.Get("file:///etc/hostname", queued);  // a rejection waiting for Poll
    }
    // The server may answer now, but nobody is left to receive it.
    Release();
    EXPECT_EQ(waiting->finals, 0);
    EXPECT_EQ(waiting->chunks, 0);
    EXPECT_EQ(queued->finals, 0);
    EXPECT_EQ(waiting.use_count(), 1);  // the client let go of its handler
}

TEST_F(WebClientTest, HandlerMayDestroyTheClient) {
    auto client = std::make_unique<engine::WebClient>();
    auto first = std::make_shared<Recorder>();
    auto second = std::make_shared<Recorder>();
    // Both handlers destroy the client, so whichever ends first does it from inside Poll, and the
    // other must hear nothing.
    first->on_final = [&] { client.reset(); };
    second->on_final = [&] { client.reset(); };
    client->Get(Url("/empty"), first);
    client->Get(Url("/empty"), second);
    // Tests the pointer on every round, because the client can vanish during its own Poll;
    // PollUntil needs one that lives throughout.
    for (int i = 0; i < 2000 && client; ++i) {
        client->Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(client, nullptr);
    // Only one of the two gets an ending, and the order of the two requests does not matter.
    EXPECT_EQ(first->finals + second->finals, 1);
}

TEST_F(WebClientTest, BufferHandlerHandsOverTheBody) {
    engine::WebClient client;
    std::optional<std::string> got;
    std::optional<engine::WebError> failure;
    auto ok = std::make_shared<engine::BufferHandler>(
        [&](const std::optional<engine::WebError>& error, std::string& body) {
            EXPECT_FALSE(error.has_value());
            // The body comes as a non-const reference, so the callback can move it out instead of
            // copying 200 KiB.
            got = std::move(body);
        });
    auto bad = std::make_shared<engine::BufferHandler>(
        [&](const std::optional<engine::WebError>& error, std::string&) { failure = error; });
    client.Get(Url("/big"), ok);
    client.Get(Url("/missing"), bad);
    ASSERT_TRUE(PollUntil(client, [&] { return ok->IsDone() && bad->IsDone(); }));
    EXPECT_EQ(got, Pattern(kBigSize));
    EXPECT_EQ(ok->ContentLength(), kBigSize);
    ASSERT_TRUE(failure.has_value());
    // The error page's status reaches the callback as an Http error, as it does with a handler of
    // one's own.
    EXPECT_EQ(failure->kind, WebErrorKind::Http);
}

TEST_F(WebClientTest, FileHandlerWritesAtomically) {
    std::string pattern = (fs::temp_directory_path() / "nb-web-XXXXXX").string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    ASSERT_NE(mkdtemp(name.data()), nullptr);
    fs::path dir(name.data());
    fs::path target = dir / "promo.bin";
    // An earlier version of the file, so the test can tell an untouched target from one that was
    // cut short or emptied.
    ASSERT_TRUE(engine::WriteFileAtomically(target, "old"));

    engine::WebClient client;
    // A failed download leaves the old file as it was.
    std::optional<engine::WebError> failure;
    auto bad = std::make_shared<engine::FileHandler>(
        target, [&](const std::optional<engine::WebError>& error) { failure = error; });
    // The download fails only after streaming has begun, the case in which writing straight to the
    // target would spoil the old content.
    client.Get(Url("/chunked-large"), bad, engine::WebOptions{.max_bytes = 1200});
    ASSERT_TRUE(PollUntil(client, [&] { return bad->IsDone(); }));
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->kind, WebErrorKind::TooLarge);
    EXPECT_EQ(engine::ReadWholeFile(target), std::string("old"));

    bool succeeded = false;
    auto good = std::make_shared<engine::FileHandler>(
        target,
        [&](const std::optional<engine::WebError>& error) { succeeded = !error.has_value(); });
    // The same target again, this time with a download that succeeds and replaces the old content
    // as a whole.
    client.Get(Url("/big"), good);
    ASSERT_TRUE(PollUntil(client, [&] { return good->IsDone(); }));
    EXPECT_TRUE(succeeded);
    EXPECT_EQ(engine::ReadWholeFile(target), Pattern(kBigSize));

    std::vector<std::string> names;
    // Listed after one failed and one successful download, so a leftover from either would show as
    // a second name.
    for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename());
    EXPECT_EQ(names, std::vector<std::string>{"promo.bin"});  // no temporary file left
    fs::remove_all(dir);
}
