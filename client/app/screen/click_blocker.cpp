/*
 * Wraps a script function as the C++ callback, and on each click logs the object's name and runs
 * the callback if one is set.
 */
#include "client/app/screen/click_blocker.h"

#include "sdk/core/exceptions.h"
#include "sdk/core/logging/clog.h"

namespace Client {

void ClickBlocker::SetCallOnClick(const QJSValue& callOnClick) {
    // Any value that cannot be called, undefined included, clears the callback.
    if (!callOnClick.isCallable()) return SetAction({});

    SetAction([callOnClick] {
        const QJSValue result = callOnClick.call();
        // QJSValue::call hands a script exception back as an error value, which would go unnoticed
        // if it were not thrown here.
        if (result.isError()) throw Vantor::InvalidOperationException(result.toString().toStdString());
    });
}

void ClickBlocker::OnPointerClick(const Engine::PointerEvent&) {
    Vantor::CLog::Log("{0} Game Object Clicked!", Engine::NameOf(this));
    // A copy, since the callback may set another.
    if (const auto callOnClick = _callOnClick) callOnClick();
}

} // namespace Client
