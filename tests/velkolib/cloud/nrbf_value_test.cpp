// Values in the .NET binary serialisation layout, byte for byte.
#include "velkolib/cloud/nrbf_value.hpp"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

namespace velkolib_test {
namespace {

using VelkoLib::CloudBytes;

// "00 0a ff" -> bytes; spaces are ignored.
CloudBytes Hex(const std::string& text) {
    // Works in two passes: the spaces are dropped first, then the digits are taken in pairs.
    // Grouping in the input is therefore free, and "0000 0a" gives the same bytes as "00 00 0a".
    CloudBytes out;
    std::string digits;
    for (char c : text) {
        if (c != ' ') digits += c;
    }
    // Testing k + 1 avoids subtracting from an unsigned size, which would wrap around for empty
    // input. A single digit left at the end is ignored.
    for (std::size_t k = 0; k + 1 < digits.size(); k += 2) {
        out.push_back(static_cast<std::uint8_t>(std::stoi(digits.substr(k, 2), nullptr, 16)));
    }
    return out;
}

// Serialisation header: record 0, root id 1, header id -1, version 1.0.
const std::string kHeader = "00 01000000 ffffffff 01000000 00000000 ";
// Class record 4, object 1, "System.Int32", one member "m_value", primitive Int32 (8).
const std::string kBoxedInt =
    "04 01000000 0c 53797374656d2e496e743332 01000000 07 6d5f76616c7565 00 08 ";
// The same for "System.Single", primitive Single (11).
const std::string kBoxedSingle =
    "04 01000000 0d 53797374656d2e53696e676c65 01000000 07 6d5f76616c7565 00 0b ";
// Start of a text record for object 1; the length and the UTF-8 bytes have to follow.
const std::string kString = "06 01000000 ";
const std::string kEnd = "0b";

// The added space only separates the fields for the reader, since Hex drops it.
std::string Repeat(const std::string& hex, int times) {
    std::string out;
    for (int k = 0; k < times; ++k) out += hex;
    return out + " ";
}

using Value = std::variant<std::int32_t, float, std::string>;

// The type held in the variant selects the encoder and the decoder, so each value must be built
// with exactly the intended type.
struct Fixture {
    const char* label;
    Value value;
    std::string hex;
};

// Numbers are stored with the lowest byte first: 5 becomes 05 00 00 00, and 1.5f, whose bits are
// 3fc00000, becomes 00 00 c0 3f. A text length counts bytes and not characters, so the two Chinese
// characters have length 6.
std::vector<Fixture> Fixtures() {
    return {
        {"int 5", std::int32_t{5}, kHeader + kBoxedInt + "05000000 " + kEnd},
        {"int -1", std::int32_t{-1}, kHeader + kBoxedInt + "ffffffff " + kEnd},
        {"int min", std::int32_t{INT32_MIN}, kHeader + kBoxedInt + "00000080 " + kEnd},
        {"float 1.5", 1.5f, kHeader + kBoxedSingle + "0000c03f " + kEnd},
        {"float -0.25", -0.25f, kHeader + kBoxedSingle + "000080be " + kEnd},
        {"empty text", std::string(), kHeader + kString + "00 " + kEnd},
        {"abc", std::string("abc"), kHeader + kString + "03 616263 " + kEnd},
        {"Chinese", std::string("中文"), kHeader + kString + "06 e4b8ad e69687 " + kEnd},
        // 200 bytes need two length groups: 0xc8 0x01.
        {"long text", std::string(200, 'x'),
         kHeader + kString + "c8 01 " + Repeat("78", 200) + kEnd},
    };
}

CloudBytes Encode(const Value& v) {
    // The generic lambda is compiled once for each alternative, so overload resolution picks the
    // encoder that fits the held type.
    return std::visit([](const auto& x) { return VelkoLib::EncodeNrbf(x); }, v);
}

// Decodes as the value's own kind; true when it comes back equal.
bool DecodesBack(const Value& v, const CloudBytes& bytes) {
    // The decoders give an empty result on failure, and comparing that with a plain value is
    // false. A failed decode therefore counts as not equal without a separate check.
    if (const auto* i = std::get_if<std::int32_t>(&v))
        return VelkoLib::DecodeNrbfInt32(bytes) == *i;
    if (const auto* f = std::get_if<float>(&v)) return VelkoLib::DecodeNrbfSingle(bytes) == *f;
    return VelkoLib::DecodeNrbfString(bytes) == std::get<std::string>(v);
}

bool DecodesAsAnything(const CloudBytes& bytes) {
    // Only the presence of a result counts, so a decoded 0 or empty text would still be seen as
    // accepted.
    return VelkoLib::DecodeNrbfInt32(bytes) || VelkoLib::DecodeNrbfSingle(bytes) ||
           VelkoLib::DecodeNrbfString(bytes);
}

TEST(NrbfValue, EncodesEachValueByteForByteAndDecodesItBack) {
    for (const Fixture& f : Fixtures()) {
        SCOPED_TRACE(f.label);
        const CloudBytes expected = Hex(f.hex);
        EXPECT_EQ(Encode(f.value), expected);
        // Decodes the handwritten bytes and not the encoder's output, so matching mistakes in the
        // encoder and the decoder cannot hide each other.
        EXPECT_TRUE(DecodesBack(f.value, expected));
    }
}

TEST(NrbfValue, EveryTruncationAndAnyTrailingByteIsRejected) {
    for (const Fixture& f : Fixtures()) {
        SCOPED_TRACE(f.label);
        const CloudBytes whole = Hex(f.hex);
        // Starts at 0, the empty blob, and stops one byte short of the whole. The 200-byte text
        // has 17 header bytes, 5 record bytes, 2 length bytes and an end byte around it, so it is
        // cut at 225 places.
        for (std::size_t n = 0; n < whole.size(); ++n) {
            EXPECT_FALSE(DecodesAsAnything(CloudBytes(whole.begin(), whole.begin() + n)))
                << "first " << n << " bytes";
        }
        CloudBytes longer = whole;
        // The extra byte repeats the end marker, so even a second valid marker must be refused.
        longer.push_back(0x0b);
        EXPECT_FALSE(DecodesAsAnything(longer));
    }
}

TEST(NrbfValue, AValueOfAnotherKindIsRejected) {
    // An int and a float blob both carry four value bytes, so only the class name and the
    // primitive type tell them apart. A decoder that skipped those would return a wrong number and
    // not fail.
    const CloudBytes five = VelkoLib::EncodeNrbf(std::int32_t{5});
    const CloudBytes half = VelkoLib::EncodeNrbf(1.5f);
    const CloudBytes text = VelkoLib::EncodeNrbf(std::string("5"));
    EXPECT_FALSE(VelkoLib::DecodeNrbfSingle(five));
    EXPECT_FALSE(VelkoLib::DecodeNrbfString(five));
    EXPECT_FALSE(VelkoLib::DecodeNrbfInt32(half));
    EXPECT_FALSE(VelkoLib::DecodeNrbfString(half));
    EXPECT_FALSE(VelkoLib::DecodeNrbfInt32(text));
    EXPECT_FALSE(VelkoLib::DecodeNrbfSingle(text));
}

TEST(NrbfValue, ForeignBlobsAreRejected) {
    // Most cases change one detail of an otherwise valid blob, so each points at one check. The
    // length ff ff ff ff 07 is 2147483647, the largest int32, with just one text byte behind it;
    // ending in 0f instead makes it 4294967295, which no int32 can hold.
    const struct {
        const char* label;
        std::string hex;
    } cases[] = {
        {"empty", ""},
        {"not the format", "7b2276616c7565223a357d"},
        {"version 2.0", "00 01000000 ffffffff 02000000 00000000 " + kBoxedInt + "05000000 0b"},
        {"other header id", "00 01000000 00000000 01000000 00000000 " + kBoxedInt + "05000000 0b"},
        {"root is another object",
         "00 02000000 ffffffff 01000000 00000000 " + kBoxedInt + "05000000 0b"},
        {"member not m_value",
         kHeader + "04 01000000 0c 53797374656d2e496e743332 01000000 07 6d5f76616c7566 00 08 "
                   "05000000 0b"},
        {"two members",
         kHeader + "04 01000000 0c 53797374656d2e496e743332 02000000 07 6d5f76616c7565 00 08 "
                   "05000000 0b"},
        {"Int32 named but Int64 typed",
         kHeader + "04 01000000 0c 53797374656d2e496e743332 01000000 07 6d5f76616c7565 00 09 "
                   "05000000 0b"},
        {"boxed Double",
         kHeader + "04 01000000 0d 53797374656d2e446f75626c65 01000000 07 6d5f76616c7565 00 06 "
                   "0000000000000000 0b"},
        {"string record of another object", kHeader + "06 02000000 03 616263 0b"},
        {"string longer than the blob", kHeader + kString + "ff ff ff ff 07 61 0b"},
        {"six length groups", kHeader + kString + "80 80 80 80 80 00 0b"},
        {"length past int32", kHeader + kString + "ff ff ff ff 0f 0b"},
        {"text not UTF-8", kHeader + kString + "02 c3 28 0b"},
        {"overlong UTF-8", kHeader + kString + "02 c0 af 0b"},
        {"UTF-8 surrogate", kHeader + kString + "03 ed a0 80 0b"},
        {"cut UTF-8 sequence", kHeader + kString + "02 e4 b8 0b"},
        {"no message end", kHeader + kString + "03 616263 00"},
        {"library record first", kHeader + "0c 02000000 03 616263 " + kString + "00 0b"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // All three decoders must refuse the blob, whichever type a caller asks for.
        EXPECT_FALSE(DecodesAsAnything(Hex(c.hex)));
    }
}

TEST(NrbfValue, RoundTripsValuesAtTheEdges) {
    // A length group holds 7 bits, so 127 is the last length that fits one byte, 128 needs two,
    // and 20000 needs three: a0 9c 01. The text with a zero byte is given its size of 3, since it
    // would otherwise end after the "a". The floats are the largest finite one and one below the
    // normal range.
    const std::vector<Value> values = {
        std::int32_t{0},
        std::int32_t{INT32_MAX},
        3.4028235e38f,
        -1.0e-38f,
        std::string("a\0b", 3),
        std::string(127, 'q'),
        std::string(128, 'q'),
        std::string(20000, 'z'),
        std::string("😀 emoji and ünïcode"),
    };
    for (const Value& v : values) {
        // No expected bytes are written out here; the size is printed on failure because the long
        // texts would be hard to read.
        EXPECT_TRUE(DecodesBack(v, Encode(v))) << Encode(v).size() << " bytes";
    }
}

}  // namespace
}  // namespace velkolib_test
