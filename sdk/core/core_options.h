// What a game tells the SDK about itself at start-up.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "sdk/core/nullable.h"
#include "sdk/core/version_range.h"

namespace Vantor {

/// The settings that are fixed for a game and that its server must share.
struct VantorCoreOptions {
    /// The four characters that open the wire protocol.
    std::string GameMagic;
    VantVersionRange SupportedLogicVersions;
    int32_t LoginProtocolVersion = 0;
    /// Mixed into guild invite codes, so that one game's codes mean nothing in another.
    uint8_t GuildInviteCodeSalt = 0;
    /// The types in these namespaces make up the protocol hash.
    std::vector<std::string> SharedNamespaces;
};

/// Identifies one build of the client. What the build process did not supply is null.
struct BuildVersion {
    Nullable<std::string> Version;
    Nullable<std::string> BuildNumber;
    Nullable<std::string> CommitId;
};

} // namespace Vantor
