#include "client/app/screen/click_blocker.h"

#include "sdk/core/logging/clog.h"

namespace Client {

void ClickBlocker::OnPointerClick(const Engine::PointerEvent&) {
    Vantor::CLog::Log("{0} Game Object Clicked!", Engine::NameOf(this));
    // A copy, since the callback may set another.
    if (const auto callOnClick = _callOnClick) callOnClick();
}

} // namespace Client
