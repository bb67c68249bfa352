// A language that the game can be played in.
#pragma once

#include <string>

#include "sdk/core/references/game_config_data.h"
#include "sdk/core/references/string_id.h"

namespace Vantor {

/// A language code, such as "en" or "zh-Hans".
VANT_STRING_ID(LanguageId, "Vantor.Core.Localization");

struct LanguageInfo : IGameConfigData<Vantor::LanguageId> {
    Vantor::LanguageId LanguageId;
    Nullable<std::string> DisplayName;

    LanguageInfo() = default;
    LanguageInfo(Vantor::LanguageId languageId, Nullable<std::string> displayName)
        : LanguageId(languageId), DisplayName(std::move(displayName)) {}

    Vantor::LanguageId ConfigKey() const { return LanguageId; }
};
VANT_DECLARE(LanguageInfo);

} // namespace Vantor
