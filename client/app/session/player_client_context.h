// Runs the player during one session: actions, ticks, and keeping the server informed of both.
#pragma once

#include "sdk/model/client/default_player_client_context.h"

namespace Client {

class PlayerClientContext final : public Vantor::DefaultPlayerClientContext {
public:
    PlayerClientContext(Vantor::PlayerClientContextSettings settings, Vantor::Nullable<std::string> zvidToken)
        : DefaultPlayerClientContext(std::move(settings)), ZVIDToken(std::move(zvidToken)) {}

    /// The partner account's game token, if the server sent one with the session start.
    const Vantor::Nullable<std::string> ZVIDToken;
};

} // namespace Client
