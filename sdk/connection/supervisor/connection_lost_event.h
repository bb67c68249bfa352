// A connection's error as the game shows and reports it: a reason for the player, and a code for those who help them.
#pragma once

#include <string>
#include <string_view>

#include "sdk/connection/supervisor/connection_state.h"
#include "sdk/features/analytics/client_events.h"

namespace Vantor {

VANT_ENUM(ConnectionLostReason,
    CouldNotConnect = 0,
    NoInternetConnection = 1,
    ConnectionLost = 2,
    ServerMaintenance = 3,
    ClientVersionTooOld = 4,
    DeviceLocalStorageError = 5,
    PlayerIsBanned = 6,
    InternalError = 7);

struct ConnectionLostEvent {
    /// A null string becomes "missing", null info empty and a null error `TerminalError::Unknown`.
    ConnectionLostEvent(ConnectionLostReason reason, int32_t technicalErrorCode,
                        const Nullable<std::string>& technicalErrorString,
                        const Nullable<std::string>& extraTechnicalInfo, bool autoReconnectRecommended,
                        ConnectionStatePtr technicalError);
    ConnectionLostEvent(ConnectionLostReason reason, int32_t technicalErrorCode,
                        const Nullable<std::string>& technicalErrorString, bool autoReconnectRecommended,
                        ConnectionStatePtr technicalError);

    /// Chooses the entry of `VantorClientConnectionErrors` by the error and by how far the connection got.
    static ConnectionLostEvent FromError(const ConnectionStatePtr& error, const ConnectionStatistics& statistics,
                                         std::string_view gameMagic);

    static std::string_view GetEnglishLocalizedReasonText(ConnectionLostReason reason);
    std::string_view EnglishLocalizedReason() const { return GetEnglishLocalizedReasonText(Reason); }
    ClientEventConnectionFailure AnalyticsEvent() const;

    ConnectionLostReason Reason;
    int32_t TechnicalErrorCode;
    std::string TechnicalErrorString;
    std::string ExtraTechnicalInfo;
    bool AutoReconnectRecommended;
    ConnectionStatePtr TechnicalError;
};

} // namespace Vantor
