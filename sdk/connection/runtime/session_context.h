// How the SDK and its delegates find the player of the current session, whom the game's client owns.
#pragma once

namespace Vantor {

class IPlayerClientContext;

class ISessionContextProvider {
public:
    virtual ~ISessionContextProvider() = default;

    /// Null outside a session. For the main thread.
    virtual IPlayerClientContext* PlayerContext() const = 0;
};

} // namespace Vantor
