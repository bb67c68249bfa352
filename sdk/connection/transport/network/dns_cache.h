// Remembers the addresses of host names and hands them out in rotating order, so that repeated attempts spread over a
// host's front ends. One cache serves all transports of the process, from any thread.
#pragma once

#include <map>
#include <memory>
#include <mutex>

#include "sdk/connection/transport/network/network.h"
#include "sdk/core/async/scheduler.h"
#include "sdk/core/logging/log_channel.h"

namespace Vantor {

struct DnsCacheEntry {
    /// In the scheduler's uptime.
    VantDuration QueriedAt;
    std::vector<IpAddress> AddressesIPv4;
    std::atomic<uint32_t> AddressesIPv4Counter = 0;
    std::vector<IpAddress> AddressesIPv6;
    std::atomic<uint32_t> AddressesIPv6Counter = 0;
};

/// Must be owned by a `std::shared_ptr`: a lookup keeps its cache alive.
class DnsCache : public std::enable_shared_from_this<DnsCache> {
public:
    DnsCache(Scheduler& scheduler, std::shared_ptr<INetwork> network);

    /// None when the name cannot be resolved. An entry older than `maxAge` is still used if refreshing it fails.
    Task<std::vector<IpAddress>> GetHostAddressesAsync(std::string hostname, AddressFamily family, VantDuration maxAge,
                                                       LogChannel log);

    // Both give null on any failure; only the first stores what it finds.
    Task<std::shared_ptr<DnsCacheEntry>> RefreshEntryAsync(std::string hostname);
    Task<std::shared_ptr<DnsCacheEntry>> TryResolveHostname(std::string hostname);

private:
    std::shared_ptr<DnsCacheEntry> Find(const std::string& hostname);

    Scheduler& _scheduler;
    const std::shared_ptr<INetwork> _network;
    std::mutex _mutex;
    std::map<std::string, std::shared_ptr<DnsCacheEntry>> _entries;
};

} // namespace Vantor
