/*
 * Runs the `onStart` function and throws its script error, which Qt hands back as a value, as a
 * C++ exception.
 */
#include "client/debug/menu/debug_controls.h"

#include "sdk/core/exceptions.h"

namespace Client {

void DebugActionStarter::Start() {
    if (!_onStart.isCallable()) return;

    const QJSValue result = _onStart.call();
    if (result.isError()) throw Vantor::InvalidOperationException(result.toString().toStdString());
}

} // namespace Client
