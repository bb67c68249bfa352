// The partner firm's account service, with which a player can log in as well. Its SDK keeps the device's partner
// accounts and shows the log-in window; this service joins it to the game server. At connect it offers the current
// partner account as the credentials, it binds an account to the player when the SDK asks, and it ends the session when
// the player switches or leaves an account, so that the next one logs in as that account's player.
#pragma once

#include <atomic>
#include <string>

#include "engine/app/service.h"
#include "engine/platform/partner_accounts.h"
#include "engine/scene/ref.h"
#include "sdk/core/pointers.h"

namespace Vantor {
struct SocialAuthenticationClaimBase;
struct LocalizationLanguage;
} // namespace Vantor

namespace Engine {
class Component;
}

namespace Client {

/// The partner's language for the game's; English for any it does not have.
Engine::Partner::Language ToZelvaro(const Vantor::LocalizationLanguage* language);

class ZelvaroIntegration final : private Engine::Partner::IPartnerDelegate {
public:
    static ZelvaroIntegration& Instance() { return Engine::Service<ZelvaroIntegration>(); }
    ZelvaroIntegration();
    ~ZelvaroIntegration() override;

    static constexpr const char* gameName = "quillory";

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
    void Preload();
    void DebugLogOut();

    bool IsWindowOpen() const { return _windowOpen; }
    /// Raised on the main thread once the window has closed, whatever the player did in it.
    Vantor::Event<> WindowDismissed;

private:
    // The partner SDK's questions and news.
    void BindAccount(const std::string& token, const std::string& accountToken) override;
    void LoadAccount() override;
    void LogOut() override;
    void AvatarImage(const std::vector<uint8_t>& image, int width, int height, const std::string& text) override;
    void Friends(const std::vector<Engine::Partner::Friend>& friends) override;
    void FriendsFailed() override;
    void FriendsChanged(const std::vector<Engine::Partner::Friend>& friends) override;
    void NotificationBadgeChanged(bool important, int value) override;
    void WindowDidDismiss() override;

    static void Reconnect();

    std::atomic<bool> _windowOpen = false;
    Engine::Ref<Engine::Component> _signedOutMessageStack;
};

} // namespace Client
