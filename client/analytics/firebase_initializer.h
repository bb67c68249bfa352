// Starts the outside app-analytics service once its dependencies are found, switches its collection on, and hands
// the tokens of its push messages to whoever listens for them.
#pragma once

#include <functional>
#include <memory>
#include <mutex>

#include "client/app/singleton.h"
#include "engine/frame/routine.h"

namespace Client {

class FirebaseInitializer : public Singleton<FirebaseInitializer> {
    Q_OBJECT
    QML_ELEMENT

public:
    using TokenListener = std::function<void(const std::string&)>;

    /// Listeners may come and go on any thread; the list is replaced whole. Gives the listener's number.
    static int AddMessagingTokenListener(TokenListener listener);
    static void RemoveMessagingTokenListener(int number);

    /// Lets the push messages begin, once; later calls do nothing.
    void InitializeMessaging();
    bool IsInitialized() const { return _isInitialized; }

Q_SIGNALS:
    /// Once, when the service is ready.
    void firebaseInitialized();

protected:
    void OnAwake() override;
    void Start() override;
    void OnDisable() override;

private:
    struct Listeners;

    Engine::Routine AnnounceWhenReady();
    void OnTokenReceived(const std::optional<std::string>& token);

    bool _isInitialized = false;
    bool _messagingInitialized = false;
    Vantor::Subscription _tokens;
};

} // namespace Client
