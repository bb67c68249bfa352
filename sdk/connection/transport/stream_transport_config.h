// What a stream transport tells the server in its hello, and how patient it is.
#pragma once

#include <string>

#include "sdk/core/nullable.h"
#include "sdk/core/time/vant_duration.h"
#include "sdk/core/version_range.h"
#include "sdk/model/player/session_facts.h"

namespace Vantor {

struct StreamTransportConfig {
    /// Any of the durations may be this: its timer then never runs out.
    static constexpr VantDuration Infinite = VantDuration::FromMilliseconds(-1);

    /// Four characters, checked against the protocol header.
    std::string GameMagic;

    Nullable<std::string> Version;
    Nullable<std::string> BuildNumber;
    VantVersionRange SupportedLogicVersions;
    uint32_t FullProtocolHash = 0;
    Nullable<std::string> CommitId;
    uint32_t ClientSessionConnectionNdx = 0;
    uint32_t ClientSessionNonce = 0;
    uint32_t AppLaunchId = 0;
    ClientPlatform Platform = ClientPlatform::Unknown;
    int32_t LoginProtocolVersion = 0;

    /// For name resolution, TCP and TLS together.
    VantDuration ConnectTimeout = VantDuration::FromSeconds(32);
    /// From the open stream to a complete protocol header.
    VantDuration HeaderReadTimeout = VantDuration::FromSeconds(34);

    // How long one read or write may stay pending.
    VantDuration ReadTimeout = VantDuration::FromSeconds(28);
    VantDuration WriteTimeout = VantDuration::FromSeconds(26);
    VantDuration WarnAfterWriteDuration = VantDuration::FromSeconds(15);
    VantDuration WarnAfterReadDuration = VantDuration::FromSeconds(15);

    // A ping goes out when nothing has been written, or read, for this long.
    VantDuration WriteKeepaliveInterval = VantDuration::FromSeconds(10);
    VantDuration ReadKeepaliveInterval = VantDuration::FromSeconds(10);
};

} // namespace Vantor
