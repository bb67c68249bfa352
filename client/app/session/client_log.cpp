/*
 * Each function creates its channel on its first call and returns the same one from then on. A
 * function-local static is initialized once even if several threads arrive together, and not
 * before it is asked for, so VantorSDK::Logs() has to be usable by the first call.
 */
#include "client/app/session/client_log.h"

#include "sdk/connection/runtime/vantor_sdk.h"

namespace Client::ClientLog {

using Vantor::LogChannel;

const LogChannel& Config() {
    static const LogChannel channel = Vantor::VantorSDK::Logs().CreateChannel("config");
    return channel;
}

const LogChannel& Main() {
    static const LogChannel channel = Vantor::VantorSDK::Logs().CreateChannel("main");
    return channel;
}

const LogChannel& Player() {
    static const LogChannel channel = Vantor::VantorSDK::Logs().CreateChannel("player");
    return channel;
}

const LogChannel& Offline() {
    static const LogChannel channel = Vantor::VantorSDK::Logs().CreateChannel("offline");
    return channel;
}

const LogChannel& IAPManager() {
    static const LogChannel channel = Vantor::VantorSDK::Logs().CreateChannel("iapManager");
    return channel;
}

} // namespace Client::ClientLog
