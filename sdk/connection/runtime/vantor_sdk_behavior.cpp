#include "sdk/connection/runtime/vantor_sdk_behavior.h"

#include "sdk/connection/runtime/vantor_sdk.h"

namespace Vantor {
namespace {

VantorSDKBehavior* instance = nullptr;

} // namespace

VantorSDKBehavior::VantorSDKBehavior(IVantorPlatform& platform) {
    if (instance) {
        VantorSDK::Logs().Vantor.Info(
            "VantorSDKBehavior already exists in the scene. Removing the new one (this one).");
        return;
    }

    instance = this;
    _subscriptions += platform.EndOfFrame.Subscribe(VantorSDK::OnEndOfFrame);
    _subscriptions += platform.ApplicationPause.Subscribe(VantorSDK::OnApplicationPause);
}

VantorSDKBehavior::~VantorSDKBehavior() {
    if (instance == this) instance = nullptr;
}

VantorSDKBehavior* VantorSDKBehavior::Instance() {
    return instance;
}

std::unique_ptr<VantorSDKBehavior> VantorSDKBehavior::EnsureExists(IVantorPlatform& platform,
                                                                   bool autoCreateVantorSDKBehavior) {
    if (instance) {
        if (autoCreateVantorSDKBehavior && !instance->_wasAutoCreated) {
            throw VantorInitializationError(
                "Manually placed VantorSDKBehavior already existed in the scene even though "
                "VantorSDKConfig.AutoCreateVantorSDKBehavior was set. Only one behavior is allowed.");
        }
        return nullptr;
    }
    if (!autoCreateVantorSDKBehavior) {
        throw VantorInitializationError(
            "VantorSDKBehavior is missing. You should add VantorSDKBehavior to the scene and make sure it is not "
            "destroyed as long as VantorSDK is running, or set VantorSDKConfig.AutoCreateVantorSDKBehavior");
    }

    auto behavior = std::make_unique<VantorSDKBehavior>(platform);
    behavior->_wasAutoCreated = true;
    return behavior;
}

} // namespace Vantor
