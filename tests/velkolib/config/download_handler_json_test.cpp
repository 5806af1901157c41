// The backend's response collector: announced lengths that are missing or
// wrong, chunks of any size, the cap, empty chunks, and the text hand-over.
#include "velkolib/config/download_handler_json.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../analytics/log_capture.hpp"

namespace velkolib_test {
namespace {

using VelkoLib::DownloadHandlerJson;

struct Feed {
    const char* name;
    std::size_t cap;
    std::optional<std::uint64_t> announced;
    std::vector<std::string> chunks;
    bool accepted;  // every chunk taken
    // An upper bound on the capacity right after the announced length, not the exact figure.
    std::size_t reservedAtMost;
    std::string text;  // after completion, when accepted
};

TEST(DownloadHandlerJson, CollectsTheBody) {
    const std::string big(300, 'x');
    // The announced length is only a hint: 2 announced and 7 bytes received is accepted, and 1 <<
    // 30 announced with a cap of 64 may reserve no more than 64. The cap counts the bytes that
    // really arrive: ab and cd make 4 and fit, ab and cde make 5 and are refused.
    const Feed feeds[] = {
        {"announced and true", 100, 7u, {"[1,", "2]", "  "}, true, 100, "[1,2]  "},
        {"no length announced", 100, {}, {"{}"}, true, 100, "{}"},
        {"a length above the cap reserves only the cap", 64, 1u << 30, {"[]"}, true, 64, "[]"},
        {"a length below the truth", 100, 2u, {"[1,2,3]"}, true, 100, "[1,2,3]"},
        {"one byte at a time", 100, {}, {"[", "t", "r", "u", "e", "]"}, true, 100, "[true]"},
        {"exactly the cap", 4, {}, {"ab", "cd"}, true, 4, "abcd"},
        {"one byte over the cap", 4, {}, {"ab", "cde"}, false, 4, ""},
        {"one chunk over the cap", 100, 300u, {big}, false, 100, ""},
        {"UTF-8 kept as it is",
         100,
         {},
         {"\"\xe5\x8a\xa0\xe4\xb8\x80\""},
         true,
         100,
         "\"\xe5\x8a\xa0\xe4\xb8\x80\""},
    };
    for (const Feed& f : feeds) {
        SCOPED_TRACE(f.name);
        DownloadHandlerJson handler(f.cap);
        if (f.announced) handler.ReceiveContentLength(*f.announced);
        // Checked before the first chunk, so it measures what the announcement alone reserves.
        EXPECT_LE(handler.Capacity(), f.reservedAtMost);
        bool accepted = true;
        for (const std::string& chunk : f.chunks) {
            accepted = handler.ReceiveData(chunk.data(), chunk.size());
            // Stops at the first refusal, so a later chunk cannot hide it.
            if (!accepted) break;
        }
        EXPECT_EQ(accepted, f.accepted);
        // The text stays empty until completion, even when the whole body has already arrived.
        EXPECT_EQ(handler.GetText(), "") << "text before completion";
        if (accepted) {
            handler.CompleteContent();
            EXPECT_EQ(handler.GetText(), f.text);
            // Completion leaves the body only in the text; the receive buffer gives up its memory.
            EXPECT_EQ(handler.Capacity(), 0u) << "buffer kept after completion";
            EXPECT_TRUE(handler.IsDone());
            EXPECT_FALSE(handler.Error().has_value());
        }
    }
}

TEST(DownloadHandlerJson, LogsItsSteps) {
    LogCapture log;
    DownloadHandlerJson handler;
    handler.ReceiveContentLength(5);
    EXPECT_TRUE(handler.ReceiveData("[1,2]", 5));
    handler.CompleteContent();
    EXPECT_TRUE(log.Has("DownloadHandlerJson :: ReceiveContentLength - length 5"));
    EXPECT_TRUE(log.Has("DownloadHandlerJson :: ReceiveData - received 5 bytes"));
    EXPECT_TRUE(log.Has("DownloadHandlerJson :: CompleteContent - DOWNLOAD COMPLETE!"));
}

TEST(DownloadHandlerJson, RefusesMissingOrEmptyChunks) {
    LogCapture log;
    DownloadHandlerJson handler;
    // A null pointer is refused whatever size comes with it, and so is a valid pointer with size
    // 0.
    EXPECT_FALSE(handler.ReceiveData(nullptr, 4));
    EXPECT_FALSE(handler.ReceiveData("abc", 0));
    EXPECT_TRUE(log.Has("DownloadHandlerJson :: ReceiveData - received a null/empty buffer"));
    // A refused chunk does not end the download. The next one is taken, and the final text holds
    // nothing of the refused ones.
    EXPECT_TRUE(handler.ReceiveData("[]", 2));
    handler.CompleteContent();
    EXPECT_EQ(handler.GetText(), "[]");
}

TEST(DownloadHandlerJson, AnErrorDropsWhatHadArrived) {
    DownloadHandlerJson handler;
    EXPECT_TRUE(handler.ReceiveData("[1,", 3));
    // An error also counts as done, so code waiting on IsDone does not wait on. The three bytes
    // already received are dropped, and their memory is released.
    handler.OnError({engine::WebErrorKind::Network, 0, "connection reset"});
    EXPECT_TRUE(handler.IsDone());
    ASSERT_TRUE(handler.Error().has_value());
    EXPECT_EQ(handler.Error()->message, "connection reset");
    EXPECT_EQ(handler.GetText(), "");
    EXPECT_EQ(handler.Capacity(), 0u);
}

TEST(DownloadHandlerJson, RawDataIsRefusedAndContentNeedsAJsonCollector) {
    LogCapture log;
    auto json = std::make_shared<DownloadHandlerJson>();
    ASSERT_TRUE(json->ReceiveData("{}", 2));
    json->CompleteContent();
    // Raw access gives nothing even after a complete body; the text is the only way to read it.
    EXPECT_TRUE(json->GetData().empty());
    EXPECT_TRUE(log.Has("Raw data access is not supported for json object"));
    EXPECT_EQ(DownloadHandlerJson::GetContent(json), "{}");

    // A finished handler of another type with the same body still gives an empty text, because
    // GetContent reads only from the JSON collector. A null handler gives the same answer and does
    // not crash.
    auto other = std::make_shared<engine::BufferHandler>();
    other->ReceiveData("{}", 2);
    other->CompleteContent();
    EXPECT_EQ(DownloadHandlerJson::GetContent(other), "");
    EXPECT_EQ(DownloadHandlerJson::GetContent(nullptr), "");
}

}  // namespace
}  // namespace velkolib_test
