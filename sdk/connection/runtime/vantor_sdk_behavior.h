// The SDK's presence in the application: while one lives, the platform's frames and pauses reach `VantorSDK`.
#pragma once

#include <memory>

#include "sdk/core/events/subscription.h"
#include "sdk/core/exceptions.h"

namespace Vantor {

class IVantorPlatform;

VANT_EXCEPTION(VantorInitializationError, Exception);

class VantorSDKBehavior {
public:
    /// A second one says so in the log and does nothing.
    explicit VantorSDKBehavior(IVantorPlatform& platform);
    VantorSDKBehavior(const VantorSDKBehavior&) = delete;
    VantorSDKBehavior& operator=(const VantorSDKBehavior&) = delete;
    ~VantorSDKBehavior();

    /// Null when there is none.
    static VantorSDKBehavior* Instance();

    /// Returns the behavior if it had to be made. Throws `VantorInitializationError` when it is missing and is not to
    /// be made, or is to be made and the game has placed its own.
    [[nodiscard]] static std::unique_ptr<VantorSDKBehavior> EnsureExists(IVantorPlatform& platform,
                                                                         bool autoCreateVantorSDKBehavior);

private:
    bool _wasAutoCreated = false;
    Subscriptions _subscriptions;
};

} // namespace Vantor
