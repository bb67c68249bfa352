#include "client/story/director.h"

namespace Client {

Vantor::Subscription Director::InitializationComplete(std::function<void()> handler) const {
    if (!_initialized) return _onInitialized.Subscribe(std::move(handler));

    handler();
    return {};
}

void Director::Update() {
    if (!std::exchange(_initialized, true)) _onInitialized.Invoke();
}

} // namespace Client
