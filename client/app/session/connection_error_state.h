// What the player is told, and offered, after the connection has failed.
#pragma once

#include <string>

#include "sdk/core/enum.h"

namespace Vantor {
class ConnectionState;
struct ConnectionStatistics;
} // namespace Vantor

namespace Client {

VANT_ENUM(ActionAfterError, None = 0, Reconnect = 1, UpdateGame = 2, Maintenance = 3, Banned = 4, Authenticate = 5,
          ZelvaroIDLoginFailed = 6);

struct ConnectionErrorState {
    /// Explains an error in the active language, with a code by which support can tell the causes apart.
    static ConnectionErrorState Of(const Vantor::ConnectionState& error,
                                   const Vantor::ConnectionStatistics& statistics);

    bool HasError() const { return AfterError != ActionAfterError::None; }

    /// The text to show, or a fixed tag where the popup has a text of its own.
    std::string ErrorString;
    ActionAfterError AfterError = ActionAfterError::None;
};

} // namespace Client
