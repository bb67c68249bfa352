#include "sdk/model/journal/timeline_history.h"

#include <algorithm>
#include <utility>

#include "sdk/model/actions/model_action.h"
#include "sdk/model/model.h"

namespace Vantor {

void TimelineHistory::Add(TimelineEntry entry) {
    _entries.push_back(std::move(entry));
    if (_entries.size() > HistoryBufferSize) _entries.pop_front();
}

const TimelineEntry* TimelineHistory::GetByName(std::string_view name) const {
    const auto found = std::ranges::find(_entries, name, &TimelineEntry::Name);
    return found == _entries.end() ? nullptr : &*found;
}

TimelineHistoryListener::TimelineHistoryListener(LogChannel log, Shared<ITimelineHistory> history)
    : ModelJournalListenerBase("TimelineHistoryListener", std::move(log)), _history(std::move(history)) {}

void TimelineHistoryListener::AfterSetup() {
    _lastState = SerializeStagedModel();
}

void TimelineHistoryListener::AfterTick(int32_t tick, VantActionResult) {
    AddEntry(TickName(tick), nullptr);
}

void TimelineHistoryListener::AfterAction(const ActionPtr& action, VantActionResult) {
    AddEntry(action->TypeName(), action);
}

std::vector<uint8_t> TimelineHistoryListener::SerializeStagedModel() {
    JournalUtil::Serialize(_buffer, StagedModel(), VantSerializationFlags::IncludeAll, StagedModel().LogicVersion);
    return _buffer.ToArray();
}

void TimelineHistoryListener::AddEntry(std::string name, ActionPtr action) {
    std::vector<uint8_t> stateBefore = std::exchange(_lastState, SerializeStagedModel());
    _history->Add({
        .Name = std::move(name),
        .Tick = StagedPosition().Tick,
        .Action = std::move(action),
        .BeforeState = std::move(stateBefore),
        .AfterState = _lastState,
        .LogicVersion = StagedModel().LogicVersion,
        .Resolver = StagedModel().GetDataResolver(),
    });
}

} // namespace Vantor
