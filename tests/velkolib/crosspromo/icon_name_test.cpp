// Icon names from the downloaded list: which pass, and how they are sent.
#include "velkolib/crosspromo/icon_name.hpp"

#include <gtest/gtest.h>

#include <string>

namespace velkolib_test {
namespace {

// The length limit is 128 bytes including the ending: 124 letters plus ".png" pass, 125 do not.
// Only the last ending counts, so "a.png.exe" fails, while upper case is accepted.
TEST(IconName, OnlyShortPlainPictureNamesPass) {
    const struct {
        // A std::string with an explicit length of 7 keeps the zero byte inside "a\0b.png"; a
        // plain C string would end after the "a".
        std::string name;
        bool plain;
    } cases[] = {
        {"tilecraft.png", true},
        {"Star Hop.JPG", true},
        {"图标.jpeg", true},
        {"a-b_c~d.png", true},
        {"", false},
        {"../evil.png", false},
        {"..png", false},
        {"icons/a.png", false},
        {"icons\\a.png", false},
        {"/etc/a.png", false},
        {"a\n.png", false},
        {std::string("a\0b.png", 7), false},
        {"a\x7f.png", false},
        {"settings.db", false},
        {"panel1.json", false},
        {"moregame.json", false},
        {"a.png.exe", false},
        {std::string(124, 'a') + ".png", true},
        {std::string(125, 'a') + ".png", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(VelkoLib::IsPlainIconName(c.name), c.plain) << c.name;
    }
}

// Encoding works on UTF-8 bytes, so one Chinese character becomes three escapes. Letters, digits
// and "-", "_", ".", "~" stay as they are.
TEST(IconName, RequestsCarryNamesPercentEncoded) {
    const struct {
        std::string text, encoded;
    } cases[] = {
        {"tilecraft.png", "tilecraft.png"},
        {"Star Hop.png", "Star%20Hop.png"},
        {"a?b#c&d=e%f.png", "a%3Fb%23c%26d%3De%25f.png"},
        {"中.png", "%E4%B8%AD.png"},
        {"A-Z_a.z~0", "A-Z_a.z~0"},
    };
    for (const auto& c : cases) EXPECT_EQ(VelkoLib::PercentEncode(c.text), c.encoded);
}

}  // namespace
}  // namespace velkolib_test
