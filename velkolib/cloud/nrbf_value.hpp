#pragma once
// One value as the .NET binary serialisation format ([MS-NRBF]) writes it as a
// top-level object: the serialisation header, the value's record, and the
// message end. Integers and floats are boxed primitives (a class record of
// "System.Int32" / "System.Single" with the one member "m_value"); texts are
// string records. Decoding accepts exactly these layouts and nothing else.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace VelkoLib {

using CloudBytes = std::vector<std::uint8_t>;

CloudBytes EncodeNrbf(std::int32_t value);
CloudBytes EncodeNrbf(float value);
CloudBytes EncodeNrbf(const std::string& value);

// The value, or nothing when the bytes are not exactly that kind of value
// (truncated, trailing bytes, another record or type, text that is not UTF-8).
std::optional<std::int32_t> DecodeNrbfInt32(const CloudBytes& bytes);
std::optional<float> DecodeNrbfSingle(const CloudBytes& bytes);
std::optional<std::string> DecodeNrbfString(const CloudBytes& bytes);

// The decoder for a value type, for code written once over the three types.
template <typename T>
std::optional<T> DecodeNrbf(const CloudBytes& bytes);
template <>
inline std::optional<std::int32_t> DecodeNrbf<std::int32_t>(const CloudBytes& bytes) {
    return DecodeNrbfInt32(bytes);
}
template <>
inline std::optional<float> DecodeNrbf<float>(const CloudBytes& bytes) {
    return DecodeNrbfSingle(bytes);
}
template <>
inline std::optional<std::string> DecodeNrbf<std::string>(const CloudBytes& bytes) {
    return DecodeNrbfString(bytes);
}

}  // namespace VelkoLib
