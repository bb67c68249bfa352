/*
 * Switches the app-analytics service on and passes its messaging tokens to listeners. The
 * dependency check begun in OnAwake sets `_isInitialized`, and the routine begun in Start looks at
 * that flag each frame until it can emit the signal. Tokens come by another way:
 * InitializeMessaging subscribes, and OnTokenReceived calls the listeners in a static list that
 * belongs to no instance.
 */
#include "client/analytics/firebase_initializer.h"

#include <atomic>

#include "engine/platform/app_analytics.h"
#include "sdk/core/logging/clog.h"

namespace Client {

using namespace Engine;
using Vantor::CLog;

struct FirebaseInitializer::Listeners {
    using List = std::vector<std::pair<int, TokenListener>>;

    static std::shared_ptr<const List>& Current() {
        static std::shared_ptr<const List> list = std::make_shared<const List>();
        return list;
    }
    /// Replaces the list by a changed copy, unless another thread replaced it meanwhile, and then tries again.
    static void Change(const std::function<void(List&)>& change) {
        // A failed exchange loads the current list into `seen`, so the next round copies what the
        // other thread stored. `change` can therefore run several times and must give the same
        // result on each fresh copy.
        std::shared_ptr<const List> seen = std::atomic_load(&Current());
        while (true) {
            auto changed = std::make_shared<List>(*seen);
            change(*changed);
            if (std::atomic_compare_exchange_weak(&Current(), &seen, std::shared_ptr<const List>(std::move(changed))))
                return;
        }
    }
};

int FirebaseInitializer::AddMessagingTokenListener(TokenListener listener) {
    static std::atomic<int> numbers{0};
    const int number = ++numbers;
    // The listener is copied, not moved, because this lambda may run again after a lost exchange.
    Listeners::Change([&](Listeners::List& list) { list.emplace_back(number, listener); });
    return number;
}

void FirebaseInitializer::RemoveMessagingTokenListener(int number) {
    Listeners::Change([number](Listeners::List& list) {
        std::erase_if(list, [number](const auto& entry) { return entry.first == number; });
    });
}

void FirebaseInitializer::OnAwake() {
    AppAnalytics::Service().CheckAndFixDependencies([this](AppAnalytics::DependencyStatus status) {
        // On failure the flag stays false, so AnnounceWhenReady goes on waiting and the signal is
        // not emitted.
        if (status != AppAnalytics::DependencyStatus::Available) {
            CLog::Warning("Could not resolve all Firebase dependencies: {0}", AppAnalytics::ToString(status));
            return;
        }
        AppAnalytics::IAppAnalyticsService& service = AppAnalytics::Service();
        service.SetAnalyticsCollectionEnabled(true);
        service.SetSessionTimeout(5);
        CLog::Log("Successfully initialized firebase app.");
        _isInitialized = true;
    });
}

void FirebaseInitializer::Start() {
    StartRoutine(AnnounceWhenReady());
}

Routine FirebaseInitializer::AnnounceWhenReady() {
    while (!_isInitialized) co_await EndOfFrame();
    Q_EMIT firebaseInitialized();
}

void FirebaseInitializer::OnDisable() {
    _tokens = {};
}

void FirebaseInitializer::InitializeMessaging() {
    if (_messagingInitialized) return;
    _tokens = AppAnalytics::Service().OnMessagingTokenReceived(
        [this](const std::optional<std::string>& token) { OnTokenReceived(token); });
    CLog::Log("Initialized firebase messaging system.");
    _messagingInitialized = true;
}

void FirebaseInitializer::OnTokenReceived(const std::optional<std::string>& token) {
    if (!token) {
        CLog::Warning("A messaging token was reported without its data");
        return;
    }
    // The token is the device's address for push messages, and stays out of the log.
    CLog::Log("Received a messaging token");
    // The loop holds its own snapshot, so a listener may add or remove listeners while it is
    // called; such changes count from the next token on.
    const std::shared_ptr<const Listeners::List> listeners = std::atomic_load(&Listeners::Current());
    for (const auto& [number, listener] : *listeners) listener(*token);
}

} // namespace Client
