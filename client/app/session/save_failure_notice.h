// Tells the player, once while the game runs, that progress cannot be stored on this device; and once, when the main
// scene is there, that the stored game could not be read and a new one has begun. The offline server goes on trying
// to store meanwhile, says when its attempts keep failing, and keeps what it could not read.
#pragma once

#include "sdk/core/events/subscription.h"

namespace Vantor {
class DefaultOfflineServer;
}

namespace Client {

class SaveFailureNotice {
public:
    static constexpr const char* TextKey = "Saving_Failed";
    static constexpr const char* StartedAnewTextKey = "Saving_StartedAnew";
    /// Two sentences take longer to read than an alert usually stays.
    static constexpr float StartedAnewSeconds = 6;

    /// Listens to the latest server only.
    void Watch(const Vantor::DefaultOfflineServer& server);

private:
    void Show();
    /// The alert lives in the main scene, which comes after the session has begun.
    void ShowStartedAnewOnceThereIsTheMainScene();

    Vantor::Subscription _subscription;
    Vantor::Subscription _startedAnewSubscription;
    Vantor::Subscription _frames;
    bool _hasBeenShown = false;
    bool _hasStartedAnewBeenShown = false;
};

} // namespace Client
