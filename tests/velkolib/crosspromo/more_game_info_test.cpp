// Reading "moregame.json": every field, file order, and documents refused.
#include "velkolib/crosspromo/more_game_info.hpp"

#include <gtest/gtest.h>

namespace velkolib_test {
namespace {

// The list holds three elements, but the null one is skipped and leaves no empty entry, so two
// games remain. The one with orderid 9 stays ahead of the one with orderid 1.
TEST(MoreGameInfo, ReadsEveryFieldInFileOrder) {
    const auto games = VelkoLib::ReadMoreGameInfos(R"([
        {"id": 7, "name": "a", "market": 2, "status": 1, "appid": "com.a",
         "titlecn": "甲", "titleen": "A", "subtitlecn": "甲甲", "subtitleen": "AA",
         "descn": "d甲", "desen": "dA", "imgcn": "a.png", "imgen": "a_en.png", "orderid": 9},
        null,
        {"appid": "com.b", "orderid": 1}
    ])");
    // Must stop the test on failure, because the lines below read through the optional.
    ASSERT_TRUE(games);
    ASSERT_EQ(games->size(), 2u);
    const VelkoLib::MoreGameInfo& a = (*games)[0];
    EXPECT_EQ(a.id, 7);
    EXPECT_EQ(a.name, "a");
    EXPECT_EQ(a.market, 2);
    EXPECT_EQ(a.status, 1);
    EXPECT_EQ(a.appid, "com.a");
    EXPECT_EQ(a.titlecn, "甲");
    EXPECT_EQ(a.titleen, "A");
    EXPECT_EQ(a.subtitlecn, "甲甲");
    EXPECT_EQ(a.subtitleen, "AA");
    EXPECT_EQ(a.descn, "d甲");
    EXPECT_EQ(a.desen, "dA");
    EXPECT_EQ(a.imgcn, "a.png");
    EXPECT_EQ(a.imgen, "a_en.png");
    EXPECT_EQ(a.orderid, 9);
    // Not sorted by orderid; absent fields stay empty.
    EXPECT_EQ((*games)[1].appid, "com.b");
    EXPECT_EQ((*games)[1].titleen, "");
}

// One field of the wrong type refuses the whole document, not just its entry: text or 1.5 for the
// id, or a number as a title.
TEST(MoreGameInfo, DocumentsThatAreNoListAreRefused) {
    const char* cases[] = {
        "",
        "not json",
        R"({"Items": []})",
        R"([{"id": "seven"}])",
        R"([{"titleen": 5}])",
        R"([1, 2])",
        R"([{"id": 1.5}])",
    };
    for (const char* text : cases) EXPECT_FALSE(VelkoLib::ReadMoreGameInfos(text)) << text;
    // An empty list is a valid answer with no games, unlike the refused documents, which give no
    // value at all.
    EXPECT_EQ(VelkoLib::ReadMoreGameInfos("[]")->size(), 0u);
}

}  // namespace
}  // namespace velkolib_test
