// A session that the game ends only to build it again at once, as it does for a new language, goes on where the
// player was: the popups that greet a new session stay away, and the screen that asked for it can open again.
#pragma once

#include "sdk/core/events/subscription.h"

namespace Client {

class SessionRebuild {
public:
    static SessionRebuild& Instance();
    SessionRebuild();

    /// Before the session is closed: the main scene that the reconnect brings is its rebuild.
    void Expect();
    /// Whether the main scene in view was built again for the same player, and is no new session to greet.
    bool IsRebuild() const { return _isRebuild; }

private:
    bool _expected = false;
    bool _isRebuild = false;
    Vantor::Subscription _loads;
};

} // namespace Client
