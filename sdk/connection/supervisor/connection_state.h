// Where the connection stands. The game looks at the state every frame and tells states apart by class, as in
// `state.As<Connected>()`. A state never changes once it is published; the errors are in connection_errors.h.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/core/enum.h"
#include "sdk/core/pointers.h"
#include "sdk/core/time/vant_time.h"

namespace Vantor {

VANT_ENUM(ConnectionStatus, NotConnected = 0, Connecting = 1, Connected = 2, Error = 3);

class ConnectionState {
public:
    virtual ~ConnectionState() = default;

    virtual ConnectionStatus Status() const = 0;
    /// The class's short name, as logs and incident reports show it.
    virtual std::string_view Name() const = 0;

    /// One line.
    std::string ToString() const;
    /// A line for each member, and the network report if the state has one.
    std::string ToVerboseString() const;

protected:
    struct PrintedMember {
        std::string_view Name;
        std::string Text;
    };
    using PrintedMembers = std::vector<PrintedMember>;

    virtual PrintedMembers Members() const { return {}; }
};

using ConnectionStatePtr = Shared<const ConnectionState>;

/// Goes in the public part of every class of state.
#define VANT_CONNECTION_STATE_NAME(Class)    \
    std::string_view Name() const override { \
        return #Class;                       \
    }

struct NotConnected final : ConnectionState {
    VANT_CONNECTION_STATE_NAME(NotConnected)
    ConnectionStatus Status() const override { return ConnectionStatus::NotConnected; }
};

struct Connecting final : ConnectionState {
    explicit Connecting(int32_t connectionAttempt) : ConnectionAttempt(connectionAttempt) {}
    VANT_CONNECTION_STATE_NAME(Connecting)
    ConnectionStatus Status() const override { return ConnectionStatus::Connecting; }
    PrintedMembers Members() const override;

    /// How many attempts have failed so far.
    int32_t ConnectionAttempt;
};

/// A session is running.
struct Connected final : ConnectionState {
    Connected(bool isHealthy, VantTime latestReceivedMessageTimestamp)
        : IsHealthy(isHealthy), LatestReceivedMessageTimestamp(latestReceivedMessageTimestamp) {}
    VANT_CONNECTION_STATE_NAME(Connected)
    ConnectionStatus Status() const override { return ConnectionStatus::Connected; }
    PrintedMembers Members() const override;

    /// False while the transport is stalling, and after a resumption until the server has answered a ping.
    bool IsHealthy;
    VantTime LatestReceivedMessageTimestamp;
};

/// How far the connection got. It stays as it is in an error state, to tell the player what went wrong.
struct ConnectionStatistics {
    struct CurrentConnectionStats {
        bool HasCompletedHandshake = false;
        bool HasCompletedSessionInit = false;
        /// Whether the internet can be reached; none until the probe knows.
        std::optional<bool> NetworkProbeStatus;
    };

    CurrentConnectionStats CurrentConnection;
};

} // namespace Vantor
