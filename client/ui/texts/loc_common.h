// The languages that the game knows, in the order in which they are offered.
#pragma once

#include <array>
#include <string_view>

#include "logic/config/language_codes.h"
#include "sdk/config/language_info.h"

namespace Client::LocCommon {

// Ties each language of the game to its names and to the identifier that the localization uses.
// The table below is the one list that language detection and the list of native names both walk.
struct LanguageConfig {
    GameLogic::LocalizationLanguageKelvane Language;
    std::string_view EnglishName;
    std::string_view NativeName;

    Vantor::LanguageId Id() const {
        return Vantor::LanguageId::FromString(GameLogic::LocToString::Stringify(Language));
    }
};

// The lambda keeps the short enum names out of the namespace. The order matters: a position in the
// list of native names is the position here.
inline constexpr auto LanguageConfigs = [] {
    using enum GameLogic::LocalizationLanguageKelvane;
    return std::to_array<LanguageConfig>({
        {English, "English", "English"},
        {French, "French", "Français"},
        {German, "German", "Deutsch"},
        {Spanish, "Spanish", "Español"},
        {Italian, "Italian", "Italiano"},
        {Portuguese, "BrazilianPortuguese", "Português"},
        {Russian, "Russian", "Русский"},
        {Japanese, "Japanese", "日本語"},
        {Korean, "Korean", "한국어"},
    });
}();

} // namespace Client::LocCommon
