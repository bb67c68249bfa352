// The client's channels in the SDK's log, whose levels the deployment sets.
#pragma once

#include "sdk/core/logging/log_channel.h"

namespace Client::ClientLog {

const Vantor::LogChannel& Config();
const Vantor::LogChannel& Main();
const Vantor::LogChannel& Player();
const Vantor::LogChannel& Offline();
const Vantor::LogChannel& IAPManager();

} // namespace Client::ClientLog
