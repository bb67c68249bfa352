// Payloads as text, so that tests can state them byte by byte.
#pragma once

#include "sdk/core/text/byte_text.h"
#include "sdk/core/text/format.h"
#include "sdk/serialization/vant_serialization.h"

namespace Samples {

/// Blanks and bars are for the eye.
inline std::vector<uint8_t> FromHex(std::string text) {
    std::erase_if(text, [](char c) { return c == ' ' || c == '|'; });
    return Vantor::ParseHexString(text);
}

template <class T>
Vantor::Deserialized<T> ReadHex(const std::string& text, const Vantor::IGameConfigDataResolver* resolver = nullptr) {
    return Vantor::VantSerialization::DeserializeTagged<T>(FromHex(text), Vantor::VantSerializationFlags::IncludeAll,
                                                           resolver);
}

template <class T>
std::vector<uint8_t> BytesOf(const T& value) {
    return Vantor::VantSerialization::SerializeTagged(value, Vantor::VantSerializationFlags::IncludeAll);
}

} // namespace Samples
