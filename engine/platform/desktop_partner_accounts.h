// The desktop's partner accounts. The window shows nothing: on a later frame the player does what the desktop was told
// (by default, logs in to a new account), the SDK asks the game to bind that account from a thread of its own, and the
// window closes once the game has answered. An account that the game failed to bind is not logged in.
#pragma once

#include <deque>
#include <mutex>
#include <thread>

#include "engine/platform/later.h"
#include "engine/platform/partner_accounts.h"

namespace Engine::Partner {

/// What the player does in the window.
enum class WindowChoice {
    /// Logs in to a new account, which the game is asked to bind.
    LogIn,
    /// Picks another account of the device, whose player is to be played.
    SwitchAccount,
    LogOut,
    /// Closes the window.
    Dismiss,
};

class DesktopPartnerAccounts final : public IPartnerAccounts {
public:
    ~DesktopPartnerAccounts() override;

    void Init(Environment environment, const std::string& gameName, const std::string& gameEnvironment) override;
    std::optional<Account> CurrentAccount() const override;
    int AccountsCount() const override;
    void SetGameAccountToken(std::string token) override;
    void SetLanguage(Language language) override;
    void SetSfxEnabled(bool enabled) override;
    void SetDelegate(IPartnerDelegate* delegate) override;
    void Preload() override { ++_numPreloads; }
    void OpenWindow(const std::string& forcedView, const std::string& deepLink) override;
    void LogOut() override;
    void AccountBound(const std::string& token, const std::string& accountToken) override;
    void AccountBindingFailed(const std::string& token) override;

    // What it is told, as a developer or a test would tell it.
    void TellNextChoice(WindowChoice choice) { _choices.push_back(choice); }
    /// Accounts that the device knows without any being logged in.
    void AddKnownAccount(std::string token);

    // What the game has set.
    bool IsInitialized() const;
    Environment InitializedEnvironment() const;
    std::string GameEnvironment() const;
    Language WindowLanguage() const;
    bool SfxEnabled() const;
    std::string GameAccountToken() const;
    int NumWindowsOpened() const;
    int NumPreloads() const { return _numPreloads; }
    /// The game's answer to the last binding: "bound", "failed", or empty before any.
    std::string LastBindingAnswer() const;

private:
    void Choose(WindowChoice choice);
    /// Once the game has answered the binding.
    void DismissWhenAnswered();

    mutable std::mutex _mutex;
    std::optional<Environment> _environment;
    std::string _gameEnvironment;
    std::vector<std::string> _knownAccounts;
    std::optional<Account> _current;
    /// Logged in once the game has bound it.
    std::optional<Account> _binding;
    std::string _gameAccountToken;
    Language _language = Language::English;
    bool _sfxEnabled = true;
    IPartnerDelegate* _delegate = nullptr;
    std::deque<WindowChoice> _choices;
    int _numWindows = 0;
    int _numPreloads = 0;
    std::string _lastAnswer;
    bool _windowOpen = false;
    bool _awaitingAnswer = false;
    std::vector<std::thread> _sdkThreads;
    LaterFrames _later;
};

} // namespace Engine::Partner
