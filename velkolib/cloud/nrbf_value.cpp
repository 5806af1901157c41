#include "velkolib/cloud/nrbf_value.hpp"

#include <bit>
#include <cstring>
#include <limits>

namespace VelkoLib {

namespace {

// Record types and primitive types of the format that these values use.
constexpr std::uint8_t kSerializedStreamHeader = 0;
constexpr std::uint8_t kSystemClassWithMembersAndTypes = 4;
constexpr std::uint8_t kBinaryObjectString = 6;
constexpr std::uint8_t kMessageEnd = 11;
constexpr std::uint8_t kBinaryTypePrimitive = 0;
constexpr std::uint8_t kPrimitiveInt32 = 8;
constexpr std::uint8_t kPrimitiveSingle = 11;
// The one object of the stream.
constexpr std::int32_t kObjectId = 1;
constexpr const char* kBoxedMember = "m_value";

class Writer {
  public:
    void Byte(std::uint8_t b) { out_.push_back(b); }
    void Int32(std::int32_t v) {
        const auto u = static_cast<std::uint32_t>(v);
        for (int k = 0; k < 4; ++k) Byte(static_cast<std::uint8_t>(u >> (8 * k)));
    }
    // A length-prefixed string: the UTF-8 byte count in 7-bit groups, low first.
    void String(const std::string& s) {
        auto n = static_cast<std::uint32_t>(s.size());
        do {
            std::uint8_t group = n & 0x7f;
            n >>= 7;
            if (n != 0) group |= 0x80;
            Byte(group);
        } while (n != 0);
        out_.insert(out_.end(), s.begin(), s.end());
    }
    void Header() {
        Byte(kSerializedStreamHeader);
        Int32(kObjectId);  // root
        Int32(-1);         // header id
        Int32(1);          // major version
        Int32(0);          // minor version
    }
    void BoxedPrimitive(const char* typeName, std::uint8_t primitive) {
        Byte(kSystemClassWithMembersAndTypes);
        Int32(kObjectId);
        String(typeName);
        Int32(1);
        String(kBoxedMember);
        Byte(kBinaryTypePrimitive);
        Byte(primitive);
    }
    CloudBytes Take() { return std::move(out_); }

  private:
    CloudBytes out_;
};

// Reads with bounds checks; any read past the end marks the reader failed.
class Reader {
  public:
    explicit Reader(const CloudBytes& bytes) : bytes_(bytes) {}
    bool ok() const { return ok_; }
    bool AtEnd() const { return ok_ && pos_ == bytes_.size(); }

    std::uint8_t Byte() {
        if (!ok_ || pos_ >= bytes_.size()) {
            ok_ = false;
            return 0;
        }
        return bytes_[pos_++];
    }
    std::int32_t Int32() {
        std::uint32_t u = 0;
        for (int k = 0; k < 4; ++k) u |= static_cast<std::uint32_t>(Byte()) << (8 * k);
        return static_cast<std::int32_t>(u);
    }
    std::optional<std::string> String() {
        // At most five 7-bit groups; the length must fit a signed 32-bit count.
        std::uint64_t length = 0;
        for (int group = 0;; ++group) {
            if (group == 5) return Fail();
            const std::uint8_t b = Byte();
            if (!ok_) return std::nullopt;
            length |= static_cast<std::uint64_t>(b & 0x7f) << (7 * group);
            if ((b & 0x80) == 0) break;
        }
        if (length > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()) ||
            length > bytes_.size() - pos_) {
            return Fail();
        }
        std::string s(bytes_.begin() + static_cast<std::ptrdiff_t>(pos_),
                      bytes_.begin() + static_cast<std::ptrdiff_t>(pos_ + length));
        pos_ += length;
        return s;
    }
    bool Expect(std::uint8_t b) { return Byte() == b && ok_; }
    bool ExpectInt32(std::int32_t v) { return Int32() == v && ok_; }
    bool ExpectString(const std::string& s) {
        const auto read = String();
        return read && *read == s;
    }

  private:
    std::nullopt_t Fail() {
        ok_ = false;
        return std::nullopt;
    }
    const CloudBytes& bytes_;
    std::size_t pos_ = 0;
    bool ok_ = true;
};

bool ReadHeader(Reader& in) {
    return in.Expect(kSerializedStreamHeader) && in.ExpectInt32(kObjectId) && in.ExpectInt32(-1) &&
           in.ExpectInt32(1) && in.ExpectInt32(0);
}

bool ReadBoxedPrimitive(Reader& in, const char* typeName, std::uint8_t primitive) {
    return ReadHeader(in) && in.Expect(kSystemClassWithMembersAndTypes) &&
           in.ExpectInt32(kObjectId) && in.ExpectString(typeName) && in.ExpectInt32(1) &&
           in.ExpectString(kBoxedMember) && in.Expect(kBinaryTypePrimitive) && in.Expect(primitive);
}

bool ReadEnd(Reader& in) { return in.Expect(kMessageEnd) && in.AtEnd(); }

// Well-formed UTF-8: no overlong forms, surrogates or code points past U+10FFFF.
bool IsUtf8(const std::string& s) {
    std::size_t k = 0;
    while (k < s.size()) {
        const auto b = static_cast<unsigned char>(s[k]);
        int extra = 0;
        std::uint32_t cp = 0;
        if (b < 0x80) {
            ++k;
            continue;
        } else if (b >= 0xc2 && b <= 0xdf) {
            extra = 1;
            cp = b & 0x1f;
        } else if (b >= 0xe0 && b <= 0xef) {
            extra = 2;
            cp = b & 0x0f;
        } else if (b >= 0xf0 && b <= 0xf4) {
            extra = 3;
            cp = b & 0x07;
        } else {
            return false;
        }
        if (k + static_cast<std::size_t>(extra) >= s.size()) return false;
        for (int j = 1; j <= extra; ++j) {
            const auto c = static_cast<unsigned char>(s[k + static_cast<std::size_t>(j)]);
            if ((c & 0xc0) != 0x80) return false;
            cp = (cp << 6) | (c & 0x3f);
        }
        if ((extra == 2 && (cp < 0x800 || (cp >= 0xd800 && cp <= 0xdfff))) ||
            (extra == 3 && (cp < 0x10000 || cp > 0x10ffff))) {
            return false;
        }
        k += static_cast<std::size_t>(extra) + 1;
    }
    return true;
}

}  // namespace

CloudBytes EncodeNrbf(std::int32_t value) {
    Writer out;
    out.Header();
    out.BoxedPrimitive("System.Int32", kPrimitiveInt32);
    out.Int32(value);
    out.Byte(kMessageEnd);
    return out.Take();
}

CloudBytes EncodeNrbf(float value) {
    Writer out;
    out.Header();
    out.BoxedPrimitive("System.Single", kPrimitiveSingle);
    out.Int32(std::bit_cast<std::int32_t>(value));
    out.Byte(kMessageEnd);
    return out.Take();
}

CloudBytes EncodeNrbf(const std::string& value) {
    Writer out;
    out.Header();
    out.Byte(kBinaryObjectString);
    out.Int32(kObjectId);
    out.String(value);
    out.Byte(kMessageEnd);
    return out.Take();
}

std::optional<std::int32_t> DecodeNrbfInt32(const CloudBytes& bytes) {
    Reader in(bytes);
    if (!ReadBoxedPrimitive(in, "System.Int32", kPrimitiveInt32)) return std::nullopt;
    const std::int32_t value = in.Int32();
    if (!ReadEnd(in)) return std::nullopt;
    return value;
}

std::optional<float> DecodeNrbfSingle(const CloudBytes& bytes) {
    Reader in(bytes);
    if (!ReadBoxedPrimitive(in, "System.Single", kPrimitiveSingle)) return std::nullopt;
    const std::int32_t raw = in.Int32();
    if (!ReadEnd(in)) return std::nullopt;
    return std::bit_cast<float>(raw);
}

std::optional<std::string> DecodeNrbfString(const CloudBytes& bytes) {
    Reader in(bytes);
    if (!ReadHeader(in) || !in.Expect(kBinaryObjectString) || !in.ExpectInt32(kObjectId)) {
        return std::nullopt;
    }
    std::optional<std::string> value = in.String();
    if (!value || !ReadEnd(in) || !IsUtf8(*value)) return std::nullopt;
    return value;
}

}  // namespace VelkoLib
