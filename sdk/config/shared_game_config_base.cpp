#include "sdk/config/shared_game_config_base.h"

#include "sdk/core/exceptions.h"
#include "sdk/model/segments/player_segment_info.h"
#include "sdk/serialization/table.h"

namespace Vantor {

VANT_CLASS(LanguageInfo, "Vantor.Core.Localization",
    Member(1, LanguageId),
    Member(2, DisplayName));

ISharedGameConfig::ISharedGameConfig() = default;

const LanguageInfo& ISharedGameConfig::DefaultLanguage() const {
    if (Languages.Count() == 0) throw InvalidOperationException("The config has no languages");
    return *Languages.Values().begin();
}

void ISharedGameConfig::Validate() const {
    PlayerSegmentInfoBase::CheckInternalReferences(*this);
}

} // namespace Vantor
