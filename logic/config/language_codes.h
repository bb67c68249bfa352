// The languages that the game is translated into, and their two-letter codes.
#pragma once

#include <array>
#include <string_view>

#include "sdk/core/enum.h"
#include "sdk/core/exceptions.h"

namespace GameLogic {

VANT_ENUM(LocalizationLanguageKelvane,
    English = 0, French = 1, German = 2, Spanish = 3, Italian = 4, Portuguese = 5, Russian = 6, Japanese = 7, Korean = 8);

namespace LocToString {

inline std::string_view Stringify(LocalizationLanguageKelvane language) {
    constexpr std::array<std::string_view, 9> Codes = {"en", "fr", "de", "es", "it", "pt", "ru", "ja", "ko"};
    const auto index = static_cast<size_t>(language);
    if (index >= Codes.size())
        throw Vantor::KeyNotFoundException("There is no code for language " + ToString(language));
    return Codes[index];
}

} // namespace LocToString
} // namespace GameLogic
