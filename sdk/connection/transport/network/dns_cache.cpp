/*
 * Answers a lookup from the stored entry while it is young enough, and otherwise resolves the name
 * anew. A failed refresh stores nothing, so the old entry stays available as a fallback. The lock
 * guards only the map and is never held across a `co_await`; callers that find the same entry
 * expired may therefore each resolve it, and the last to finish is kept.
 */
#include "sdk/connection/transport/network/dns_cache.h"

#include <algorithm>

namespace Vantor {
namespace {

/// The counter is advanced first, so a fresh entry starts at its second address.
std::vector<IpAddress> NextRotation(std::vector<IpAddress> addresses, std::atomic<uint32_t>& counter) {
    // With addresses A, B, C and a fresh counter, successive calls give B C A, then C A B, then A
    // B C. The list is a copy, so the shared entry keeps its order.
    const uint32_t offset = ++counter;
    if (!addresses.empty()) std::ranges::rotate(addresses, addresses.begin() + offset % std::ssize(addresses));
    return addresses;
}

} // namespace

DnsCache::DnsCache(Scheduler& scheduler, std::shared_ptr<INetwork> network)
    : _scheduler(scheduler), _network(std::move(network)) {}

Task<std::vector<IpAddress>> DnsCache::GetHostAddressesAsync(std::string hostname, AddressFamily family,
                                                             VantDuration maxAge, LogChannel log) {
    std::shared_ptr<DnsCacheEntry> entry = Find(hostname);
    // With an entry queried at 100 s and a `maxAge` of 60 s, a refresh is due only after 160 s.
    if (!entry || entry->QueriedAt + maxAge < _scheduler.Uptime()) {
        if (auto fresh = co_await RefreshEntryAsync(hostname)) {
            entry = std::move(fresh);
        } else if (entry) {
            log.Warning("DNS cache refresh failed. Using expired record as a last resort. Host: {Hostname}", hostname);
        } else {
            co_return {};
        }
    }

    // The list is empty when the host has no address of this family, even though the lookup
    // succeeded.
    if (family == AddressFamily::IPv6) co_return NextRotation(entry->AddressesIPv6, entry->AddressesIPv6Counter);
    co_return NextRotation(entry->AddressesIPv4, entry->AddressesIPv4Counter);
}

Task<std::shared_ptr<DnsCacheEntry>> DnsCache::RefreshEntryAsync(std::string hostname) {
    // The members are used again after the wait, during which the last outside owner may drop the
    // cache.
    const auto keepAlive = shared_from_this();
    const std::shared_ptr<DnsCacheEntry> entry = co_await TryResolveHostname(hostname);
    const std::lock_guard lock(_mutex);
    if (entry) _entries[hostname] = entry;
    co_return entry;
}

Task<std::shared_ptr<DnsCacheEntry>> DnsCache::TryResolveHostname(std::string hostname) {
    const auto keepAlive = shared_from_this();
    std::vector<IpAddress> addresses;
    try {
        addresses = co_await _network->ResolveAsync(hostname);
    } catch (const std::exception&) {
        co_return nullptr;
    }

    auto entry = std::make_shared<DnsCacheEntry>();
    entry->QueriedAt = _scheduler.Uptime();
    for (const IpAddress& address : addresses) {
        (address.Family == AddressFamily::IPv4 ? entry->AddressesIPv4 : entry->AddressesIPv6).push_back(address);
    }
    co_return entry;
}

std::shared_ptr<DnsCacheEntry> DnsCache::Find(const std::string& hostname) {
    const std::lock_guard lock(_mutex);
    const auto found = _entries.find(hostname);
    return found != _entries.end() ? found->second : nullptr;
}

} // namespace Vantor
