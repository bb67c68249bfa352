/*
 * Plays the partner SDK's login window without drawing one. OpenWindow picks the player's choice
 * and hands it to Choose on a later frame; a login then runs BindAccount on its own thread, while
 * DismissWhenAnswered checks again and again for AccountBound or AccountBindingFailed. The other
 * choices close the window without waiting for an answer. Answers can come from another thread, so
 * the state they share is guarded by _mutex, which is released before the delegate is called
 * because the delegate may call back into this class.
 */
#include "engine/platform/desktop_partner_accounts.h"

#include <QUuid>

#include "engine/app/service.h"

namespace Engine::Partner {
namespace {

std::string NewToken() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
}

} // namespace

IPartnerAccounts& PartnerAccounts() {
    return Service<DesktopPartnerAccounts>();
}

DesktopPartnerAccounts::~DesktopPartnerAccounts() {
    // A std::thread destroyed while joinable ends the program. Joining here, before the members
    // go, also lets a running BindAccount still give its answer to this object.
    for (std::thread& thread : _sdkThreads) thread.join();
}

void DesktopPartnerAccounts::Init(Environment environment, const std::string&, const std::string& gameEnvironment) {
    const std::lock_guard lock(_mutex);
    _environment = environment;
    _gameEnvironment = gameEnvironment;
}

std::optional<Account> DesktopPartnerAccounts::CurrentAccount() const {
    // A copy is returned, so the caller keeps no reference to state that another thread may
    // change.
    const std::lock_guard lock(_mutex);
    return _current;
}

int DesktopPartnerAccounts::AccountsCount() const {
    const std::lock_guard lock(_mutex);
    return static_cast<int>(_knownAccounts.size());
}

void DesktopPartnerAccounts::SetGameAccountToken(std::string token) {
    const std::lock_guard lock(_mutex);
    _gameAccountToken = std::move(token);
}

void DesktopPartnerAccounts::SetLanguage(Language language) {
    const std::lock_guard lock(_mutex);
    _language = language;
}

void DesktopPartnerAccounts::SetSfxEnabled(bool enabled) {
    const std::lock_guard lock(_mutex);
    _sfxEnabled = enabled;
}

void DesktopPartnerAccounts::SetDelegate(IPartnerDelegate* delegate) {
    const std::lock_guard lock(_mutex);
    _delegate = delegate;
}

void DesktopPartnerAccounts::OpenWindow(const std::string&, const std::string&) {
    WindowChoice choice = WindowChoice::LogIn;
    {
        const std::lock_guard lock(_mutex);
        ++_numWindows;
        _windowOpen = true;
        // The choice is taken when the window opens, so two told choices go to two windows in the
        // order they were opened.
        if (!_choices.empty()) {
            choice = _choices.front();
            _choices.pop_front();
        }
    }
    _later.Add([this, choice] { Choose(choice); });
}

void DesktopPartnerAccounts::Choose(WindowChoice choice) {
    std::unique_lock lock(_mutex);
    IPartnerDelegate* const delegate = _delegate;
    switch (choice) {
        case WindowChoice::LogIn: {
            const Account account{NewToken()};
            // The new account waits in _binding and leaves _current alone, so a failed binding
            // keeps whoever was logged in.
            _binding = account;
            _awaitingAnswer = true;
            const std::string request = NewToken();
            // The real SDK asks from a thread of its own, and does not wait for the answer.
            if (delegate) {
                // The lambda copies what it needs, since this function returns while the thread
                // may still be running.
                _sdkThreads.emplace_back(
                    [delegate, request, account] { delegate->BindAccount(request, account.Token); });
            }
            // DismissWhenAnswered locks the same mutex, which is not recursive, so it must be free
            // by then.
            lock.unlock();
            return DismissWhenAnswered();
        }
        case WindowChoice::SwitchAccount:
            if (_knownAccounts.empty()) _knownAccounts.push_back(NewToken());
            _current = Account{_knownAccounts.front()};
            lock.unlock();
            if (delegate) delegate->LoadAccount();
            break;
        case WindowChoice::LogOut:
            _current.reset();
            lock.unlock();
            if (delegate) delegate->LogOut();
            break;
        case WindowChoice::Dismiss: lock.unlock(); break;
    }
    // The delegate is read again here, since it may have been replaced or cleared since the choice
    // was made.
    _later.Add([this] {
        IPartnerDelegate* delegate = nullptr;
        {
            const std::lock_guard lock(_mutex);
            _windowOpen = false;
            delegate = _delegate;
        }
        if (delegate) delegate->WindowDidDismiss();
    });
}

void DesktopPartnerAccounts::DismissWhenAnswered() {
    {
        const std::lock_guard lock(_mutex);
        if (_awaitingAnswer) {
            // Looks again on a later frame instead of blocking this one until the answer comes.
            _later.Add([this] { DismissWhenAnswered(); });
            return;
        }
    }
    Choose(WindowChoice::Dismiss);
}

void DesktopPartnerAccounts::LogOut() {
    const std::lock_guard lock(_mutex);
    _current.reset();
}

void DesktopPartnerAccounts::AccountBound(const std::string&, const std::string& accountToken) {
    const std::lock_guard lock(_mutex);
    _lastAnswer = "bound";
    _awaitingAnswer = false;
    // The answer counts only for the account being bound: while A waits, an answer that names B
    // logs nobody in.
    if (!_binding || _binding->Token != accountToken) return;
    _current = _binding;
    _knownAccounts.push_back(accountToken);
    _binding.reset();
}

void DesktopPartnerAccounts::AccountBindingFailed(const std::string&) {
    const std::lock_guard lock(_mutex);
    _lastAnswer = "failed";
    _awaitingAnswer = false;
    _binding.reset();
}

void DesktopPartnerAccounts::AddKnownAccount(std::string token) {
    const std::lock_guard lock(_mutex);
    _knownAccounts.push_back(std::move(token));
}

bool DesktopPartnerAccounts::IsInitialized() const {
    const std::lock_guard lock(_mutex);
    return _environment.has_value();
}

Environment DesktopPartnerAccounts::InitializedEnvironment() const {
    const std::lock_guard lock(_mutex);
    // Staging is also what an uninitialized service reports; IsInitialized tells the two apart.
    return _environment.value_or(Environment::Staging);
}

std::string DesktopPartnerAccounts::GameEnvironment() const {
    const std::lock_guard lock(_mutex);
    return _gameEnvironment;
}

Language DesktopPartnerAccounts::WindowLanguage() const {
    const std::lock_guard lock(_mutex);
    return _language;
}

bool DesktopPartnerAccounts::SfxEnabled() const {
    const std::lock_guard lock(_mutex);
    return _sfxEnabled;
}

std::string DesktopPartnerAccounts::GameAccountToken() const {
    const std::lock_guard lock(_mutex);
    return _gameAccountToken;
}

int DesktopPartnerAccounts::NumWindowsOpened() const {
    const std::lock_guard lock(_mutex);
    return _numWindows;
}

std::string DesktopPartnerAccounts::LastBindingAnswer() const {
    const std::lock_guard lock(_mutex);
    return _lastAnswer;
}

} // namespace Engine::Partner
