// What the client can report about itself.
#pragma once

#include <string>

#include "sdk/features/analytics/analytics_event.h"

namespace Vantor {

// Not a PlayerEventBase, so it cannot be the payload of a player's log entry, and it has no
// EventDescription.
struct ClientEventConnectionFailure final : ClientEventBase {
    Nullable<std::string> TechnicalErrorString;
    Nullable<std::string> ExtraTechnicalInfo;
    int32_t TechnicalErrorCode = 0;
    Nullable<std::string> PlayerFacingReason;

    // Declaring the constructor below suppresses the implicit default one, so it is requested
    // here.
    ClientEventConnectionFailure() = default;
    ClientEventConnectionFailure(Nullable<std::string> technicalErrorString, Nullable<std::string> extraTechnicalInfo,
                                 int32_t technicalErrorCode, Nullable<std::string> playerFacingReason);
};
VANT_DECLARE(ClientEventConnectionFailure);

} // namespace Vantor
