// Checks on names and lists of names.
#pragma once

#include <algorithm>
#include <set>
#include <span>
#include <string>
#include <string_view>

namespace Client::StringHelper {

/// True when every character is from the space up to and including code 127.
inline bool CheckIfUseableASCIIName(std::string_view text) {
    return std::ranges::all_of(text, [](unsigned char code) { return code >= 32 && code <= 127; });
}

inline bool CheckThatStringElementsAreUnique(std::span<const std::string> texts) {
    return std::set<std::string_view>(texts.begin(), texts.end()).size() == texts.size();
}

} // namespace Client::StringHelper
