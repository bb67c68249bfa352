// A debugging aid that records, for each tick and action, the whole model before and after it.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "sdk/model/journal/journal_listener.h"

namespace Vantor {

struct TimelineEntry {
    std::string Name;
    int32_t Tick = 0;
    Shared<const ModelAction> Action; // Null for a tick.
    std::vector<uint8_t> BeforeState;
    std::vector<uint8_t> AfterState;
    int32_t LogicVersion = 0;
    /// Lives as long as the session that made the entry.
    const IGameConfigDataResolver* Resolver = nullptr;
};

class ITimelineHistory {
public:
    virtual ~ITimelineHistory() = default;
    virtual void Add(TimelineEntry entry) = 0;
};

/// Keeps the latest entries.
class TimelineHistory final : public ITimelineHistory {
public:
    static constexpr size_t HistoryBufferSize = 200;

    void Add(TimelineEntry entry) override;
    const std::deque<TimelineEntry>& Entries() const { return _entries; }
    /// The oldest entry of that name, or null.
    const TimelineEntry* GetByName(std::string_view name) const;

private:
    std::deque<TimelineEntry> _entries;
};

class TimelineHistoryListener final : public ModelJournalListenerBase {
public:
    TimelineHistoryListener(LogChannel log, Shared<ITimelineHistory> history);

    void AfterSetup() override;
    void AfterTick(int32_t tick, VantActionResult result) override;
    void AfterAction(const ActionPtr& action, VantActionResult result) override;

private:
    std::vector<uint8_t> SerializeStagedModel();
    void AddEntry(std::string name, ActionPtr action);

    Shared<ITimelineHistory> _history;
    FlatIOBuffer _buffer{JournalUtil::InitialBufferCapacity};
    std::vector<uint8_t> _lastState;
};

} // namespace Vantor
