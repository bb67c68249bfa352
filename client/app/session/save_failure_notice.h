// Tells the player, once while the game runs, that progress cannot be stored on this device. The offline server goes
// on trying meanwhile, and says when its attempts keep failing.
#pragma once

#include "sdk/core/events/subscription.h"

namespace Vantor {
class DefaultOfflineServer;
}

namespace Client {

class SaveFailureNotice {
public:
    static constexpr const char* TextKey = "Saving_Failed";

    /// Listens to the latest server only.
    void Watch(const Vantor::DefaultOfflineServer& server);

private:
    void Show();

    Vantor::Subscription _subscription;
    bool _hasBeenShown = false;
};

} // namespace Client
