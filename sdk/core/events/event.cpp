#include "sdk/core/events/event.h"

#include <algorithm>

namespace Vantor {

EventBase::EventBase(EventBase&& other) noexcept : _entries(other.Exchange(nullptr)) {}

EventBase& EventBase::operator=(EventBase&& other) noexcept {
    Exchange(other.Exchange(nullptr));
    return *this;
}

EventBase::~EventBase() = default;

bool EventBase::HasListeners() const {
    const Entries entries = Snapshot();
    return entries && std::ranges::any_of(*entries, [](const Entry& entry) {
               const std::shared_ptr<Listener> listener = entry.Target.lock();
               return listener && listener->IsActive;
           });
}

void EventBase::Clear() {
    const Entries removed = Exchange(nullptr);
    if (!removed) return;

    for (const Entry& entry : *removed) {
        if (const std::shared_ptr<Listener> listener = entry.Target.lock()) listener->IsActive = false;
    }
}

Subscription EventBase::Add(std::shared_ptr<Listener> listener) const {
    Append({listener, nullptr});
    return Subscription([listener = std::move(listener)] { listener->IsActive = false; });
}

void EventBase::Append(Entry entry) const {
    auto entries = std::make_shared<std::vector<Entry>>();
    const std::lock_guard lock(_mutex);
    if (_entries) {
        entries->reserve(_entries->size() + 1);
        for (const Entry& existing : *_entries) {
            if (!existing.Target.expired()) entries->push_back(existing);
        }
    }
    entries->push_back(std::move(entry));
    _entries = std::move(entries);
}

EventBase::Entries EventBase::Snapshot() const {
    const std::lock_guard lock(_mutex);
    return _entries;
}

EventBase::Entries EventBase::Exchange(Entries entries) {
    const std::lock_guard lock(_mutex);
    return std::exchange(_entries, std::move(entries));
}

} // namespace Vantor
