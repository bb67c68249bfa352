// The client version that the players of one store are asked to update to.
#pragma once

#include <string_view>

#include "logic/vocabulary.h"

namespace GameLogic {

VANT_ENUM(VersionCheckId, SuggestediOS = 0, SuggestedAndroid = 1);

struct SuggestedVersion : IGameConfigData<VersionCheckId> {
    GameLogic::VersionCheckId VersionCheckId = GameLogic::VersionCheckId::SuggestediOS;
    bool IsEnabled = false;
    Nullable<std::string> VersionNumber;

    GameLogic::VersionCheckId ConfigKey() const { return VersionCheckId; }
    /// Both versions must have three parts. A position that is not a number in both is passed over.
    bool ShouldUserGetUpgradeSuggestion(std::string_view clientVersion) const;
};
VANT_DECLARE(SuggestedVersion);

} // namespace GameLogic
