// The partner firm's account service. Its SDK keeps the partner accounts of the device, shows its own window in which
// the player logs in, switches or logs out, and asks the game to bind an account to the game's player. The game
// registers a delegate for what the SDK asks and tells; the SDK may call `BindAccount` from a thread of its own.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Engine::Partner {

enum class Environment { Staging = 0, Production = 1 };

enum class Language { English, Korean, Spanish, Italian, Russian, French, German, Japanese };

struct Account {
    /// What the game server checks the account by.
    std::string Token;
};

struct Friend {
    std::string Name;
};

class IPartnerDelegate {
public:
    virtual ~IPartnerDelegate() = default;

    /// The player has logged in to an account in the window; the game answers with `AccountBound` or
    /// `AccountBindingFailed`. Maybe on another thread.
    virtual void BindAccount(const std::string& token, const std::string& accountToken) = 0;
    /// The player chose an account whose game player is to be played.
    virtual void LoadAccount() = 0;
    virtual void LogOut() = 0;
    virtual void AvatarImage(const std::vector<uint8_t>& image, int width, int height, const std::string& text) = 0;
    virtual void Friends(const std::vector<Friend>& friends) = 0;
    virtual void FriendsFailed() = 0;
    virtual void FriendsChanged(const std::vector<Friend>& friends) = 0;
    virtual void NotificationBadgeChanged(bool important, int value) = 0;
    virtual void WindowDidDismiss() = 0;
};

class IPartnerAccounts {
public:
    virtual ~IPartnerAccounts() = default;

    /// The game environment's name is what the partner's service knows this deployment by.
    virtual void Init(Environment environment, const std::string& gameName, const std::string& gameEnvironment) = 0;
    virtual std::optional<Account> CurrentAccount() const = 0;
    /// Those that the device knows, whether logged in or not.
    virtual int AccountsCount() const = 0;

    // Set before the window opens.
    virtual void SetGameAccountToken(std::string token) = 0;
    virtual void SetLanguage(Language language) = 0;
    virtual void SetSfxEnabled(bool enabled) = 0;

    /// Null for none.
    virtual void SetDelegate(IPartnerDelegate* delegate) = 0;
    virtual void Preload() = 0;
    /// An empty view and deep link open the window's start page.
    virtual void OpenWindow(const std::string& forcedView, const std::string& deepLink) = 0;
    virtual void LogOut() = 0;

    // The game's answers to `BindAccount`. Any thread may give them.
    virtual void AccountBound(const std::string& token, const std::string& accountToken) = 0;
    virtual void AccountBindingFailed(const std::string& token) = 0;
};

/// The platform's, one for the application.
IPartnerAccounts& PartnerAccounts();

} // namespace Engine::Partner
