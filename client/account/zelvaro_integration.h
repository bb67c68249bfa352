// The partner firm's account service, with which a player can log in as well. Its own SDK, which keeps the device's
// partner accounts and shows the log-in window, exists only on phones: here the device knows no partner account, and
// the window is the message that offers a new game as a guest.
#pragma once

#include "engine/app/service.h"
#include "engine/scene/ref.h"
#include "sdk/core/pointers.h"

namespace Vantor {
struct SocialAuthenticationClaimBase;
}

namespace Engine {
class Component;
}

namespace Client {

class ZelvaroIntegration {
public:
    static ZelvaroIntegration& Instance() { return Engine::Service<ZelvaroIntegration>(); }

    /// Whether the first loading screen asks the player to log in: the device knows a partner account, and none is
    /// logged in.
    static bool CheckAuthentication();
    /// What the connection logs in with; null without a logged-in partner account. Any thread may ask.
    static Vantor::Shared<const Vantor::SocialAuthenticationClaimBase> GetCurrentAccountCredentials();

    /// The server has refused the partner account: logs out of it, and starts a new session with the device's own
    /// credentials.
    void LoginFailed();
    /// Unless it is open already.
    void ShowZelvaroLoginWindow();

private:
    /// The popup stack that shows the window. The window goes with its scene.
    Engine::Ref<Engine::Component> _windowStack;
};

} // namespace Client
