// Backend numbers: one reading on every device, whatever its locale.
#include "velkolib/config/invariant_number.hpp"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <locale>
#include <optional>
#include <string>

namespace velkolib_test {
namespace {

using VelkoLib::ParseInvariantFloat;
using VelkoLib::ParseInvariantInt;

struct FloatCase {
    const char* text;
    std::optional<float> expected;
};

// An empty expectation means that the text is refused. Spaces around the number and one leading
// plus are allowed, but everything else has to belong to the number, so 12abc is refused and not
// read as 12. 1e39 lies above the largest float, about 3.4e38, and is refused instead of becoming
// infinity.
const FloatCase kFloats[] = {
    {"45", 45.0f}, {"45.5", 45.5f}, {" 1.5\n", 1.5f}, {"+2", 2.0f},      {"-0.5", -0.5f},
    {".5", 0.5f},  {"3.", 3.0f},    {"2e1", 20.0f},   {"45,5", {}},      {"1,000", {}},
    {"", {}},      {"  ", {}},      {"abc", {}},      {"12abc", {}},     {"1.2.3", {}},
    {"nan", {}},   {"NaN", {}},     {"inf", {}},      {"-Infinity", {}}, {"1e39", {}},
    {"0x10", {}},  {"+-1", {}},     {"++1", {}},      {"+", {}},         {"4 5", {}},
};

// Shared by three tests that run the same table under different locales.
void ExpectFloats() {
    for (const FloatCase& c : kFloats) {
        const std::optional<float> got = ParseInvariantFloat(c.text);
        // Compares first whether there is a value at all, so the line below reads the two numbers
        // only when both exist.
        EXPECT_EQ(got.has_value(), c.expected.has_value()) << "'" << c.text << "'";
        if (got && c.expected) EXPECT_FLOAT_EQ(*got, *c.expected) << "'" << c.text << "'";
    }
}

TEST(InvariantNumber, Decimals) { ExpectFloats(); }

TEST(InvariantNumber, Integers) {
    struct Case {
        const char* text;
        std::optional<std::int32_t> expected;
    };
    // The limits of 32 bits are exact: 2147483647 is read, and one more is refused and does not
    // wrap around. 1e3 is refused here although the float table reads 2e1.
    const Case cases[] = {
        {"0", 0},
        {"7", 7},
        {"-3", -3},
        {" +2 ", 2},
        {"2147483647", std::numeric_limits<std::int32_t>::max()},
        {"-2147483648", std::numeric_limits<std::int32_t>::min()},
        {"2147483648", {}},
        {"1.5", {}},
        {"1e3", {}},
        {"", {}},
        {"one", {}},
        {"3x", {}},
        {"+-3", {}},
        {"0x1", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseInvariantInt(c.text), c.expected) << "'" << c.text << "'";
    }
}

// A decimal comma in the C++ global locale (as on a German phone).
struct CommaDecimal : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // A character with the value 3 and not the digit: it asks for groups of three digits.
    std::string do_grouping() const override { return "\3"; }
};

TEST(InvariantNumber, TheGlobalLocaleChangesNothing) {
    // The locale owns the facet and deletes it, so there is no delete here. A locale built this
    // way has no name, and installing it leaves the C locale as it was; the C side needs its own
    // test below.
    const std::locale previous =
        std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
    ExpectFloats();
    // Put back here because the global locale would otherwise stay changed for later tests.
    std::locale::global(previous);
}

// A German C locale: made with localedef when the system has none compiled.
class GermanNumericLocale {
  public:
    GermanNumericLocale() {
        // Copied into a string, because a later setlocale call may overwrite the text behind the
        // returned pointer.
        previous_ = std::setlocale(LC_NUMERIC, nullptr);
        if (Switch()) return;
        const auto dir =
            std::filesystem::temp_directory_path() / ("nb-locale-" + std::to_string(::getpid()));
        const std::string command =
            "localedef -i de_DE -f UTF-8 '" + (dir / "de_DE.UTF-8").string() + "' >/dev/null 2>&1";
        std::filesystem::create_directories(dir);
        // Set before the command runs, so the destructor removes the folder even when localedef
        // fails.
        made_ = dir;
        // The object then stays inactive, and the test using it is skipped.
        if (std::system(command.c_str()) != 0) return;
        ::setenv("LOCPATH", dir.c_str(), 1);
        // The second try works through LOCPATH, which points the C library to the folder just
        // filled.
        Switch();
    }
    ~GermanNumericLocale() {
        // The old locale comes back first; only then do the variable and the files behind the
        // German one go.
        std::setlocale(LC_NUMERIC, previous_.c_str());
        if (!made_.empty()) {
            ::unsetenv("LOCPATH");
            std::filesystem::remove_all(made_);
        }
    }
    bool active() const { return active_; }

  private:
    bool Switch() {
        // A failed setlocale returns null and leaves the current locale unchanged.
        active_ = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
        return active_;
    }
    std::string previous_;
    std::filesystem::path made_;
    bool active_ = false;
};

TEST(InvariantNumber, TheDeviceLocaleChangesNothing) {
    GermanNumericLocale german;
    if (!german.active()) GTEST_SKIP() << "no German locale can be made here";
    // The locale really reads a decimal comma: "45.5" stops at the point.
    ASSERT_EQ(std::strtof("45,5", nullptr), 45.5f);
    ASSERT_EQ(std::strtof("45.5", nullptr), 45.0f);
    // The same table has to give the same results while strtof itself reads a comma.
    ExpectFloats();
}

}  // namespace
}  // namespace velkolib_test
