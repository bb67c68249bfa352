// What the pollers of timed events share: once a second they recompute the events of their kind that the player can
// see, keep that list for the HUD and raise `OnChange` with the events that came and went. `TRow` is the event's config
// row; a concrete manager names its visible set.
#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "client/app/session/vantor_client.h"
#include "client/app/session/vantor_utilities.h"
#include "client/app/singleton.h"
#include "sdk/core/collections/change_tracker.h"
#include "sdk/core/events/event.h"
#include "sdk/core/nullable.h"
#include "sdk/core/pointers.h"
#include "sdk/core/time/vant_time.h"

namespace Client {

template <class TManager, class TRow>
class BaseEventManager : public Singleton<TManager> {
public:
    using Row = Vantor::Ptr<const TRow>;
    using Rows = std::vector<Row>;

    static constexpr float DefaultPollInterval = 1.0f;

    /// The visible set as of the last change.
    const Rows& VisibleEvents() const { return _visibleEvents; }
    /// (added, removed); both lists stay valid until the next change.
    Vantor::Event<const Rows&, const Rows&> OnChange;
    /// Raised by the poll that finds a listed event extended since the poll before. An extension brings the event
    /// back from its review with the same id, so the visible set does not change for it.
    Vantor::Event<const Row&> OnExtended;
    /// Raised by the poll that finds a listed event owed its end where the poll before did not. The event stays
    /// listed, so the visible set does not change for it either.
    Vantor::Event<const Row&> OnResolvable;

    float PollInterval() const { return _pollInterval; }
    /// A null gate lets every poll go on to `CheckEvents`.
    void SetShouldUpdateEvents(std::function<bool()> gate) { _shouldUpdateEvents = std::move(gate); }

protected:
    /// The rows that the player can see now, in config order. A row may come twice.
    virtual Rows VisibleSet(const GameLogic::PlayerModel& player) const = 0;
    /// Whether events of this kind can be seen at all yet.
    virtual bool EventsVisible(const GameLogic::PlayerModel& player) const = 0;
    /// When the latest activation of the event was last extended; null when it was not, or cannot be.
    virtual Vantor::Nullable<Vantor::VantTime> LastExtensionOf(const TRow& row,
                                                               const GameLogic::PlayerModel& player) const {
        return nullptr;
    }
    /// Whether the event waits to be resolved; false for kinds whose buttons do not follow it.
    virtual bool CanBeResolved(const TRow& row, const GameLogic::PlayerModel& player) const { return false; }
    /// Decides which popups of the events are due. Runs after every poll that the gate lets through.
    virtual void CheckEvents() {}
    /// The gate that the manager sets each time that it is enabled.
    virtual bool DefaultGate() const { return true; }

    void OnEnable() override {
        _shouldUpdateEvents = [this] { return DefaultGate(); };
        _poller = this->StartRoutine(PollEvents());
    }

    void OnDisable() override {
        _poller.Stop();
        _poller = {};
    }

    Engine::Routine PollEvents() {
        co_await VantorUtilities::AwaitPlayer(_pollInterval);
        // The session may end while the player waits for events; the next one brings a new model.
        while (!EventsVisible(*VantorClient::PlayerModel())) {
            co_await Engine::WaitSeconds(_pollInterval);
            co_await VantorUtilities::AwaitPlayer(_pollInterval);
        }

        Vantor::ChangeTracker<Row> tracker(
            [](const Row& a, const Row& b) { return a->ActivableId() == b->ActivableId(); });
        Rows scratch;
        while (Engine::IsActive(this)) {
            co_await Engine::WaitSeconds(_pollInterval);
            co_await VantorUtilities::AwaitPlayer();

            RefillWithoutRepeats(scratch, VisibleSet(*VantorClient::PlayerModel()));
            tracker.Update(scratch);
            if (tracker.HasChanges()) {
                _visibleEvents = tracker.Collection();
                _addedEvents = tracker.Added();
                _removedEvents = tracker.Missing();
                OnChange.Invoke(_addedEvents, _removedEvents);
            }
            NoteExtensions(*VantorClient::PlayerModel());
            NoteResolvable(*VantorClient::PlayerModel());
            if (!_shouldUpdateEvents || _shouldUpdateEvents()) CheckEvents();
        }
    }

    /// An event that is shown for its phase and also waits to be resolved is listed twice; the first counts, so that
    /// the HUD gets one button for it.
    static void RefillWithoutRepeats(Rows& scratch, const Rows& visible) {
        scratch.clear();
        for (const Row& row : visible) {
            const bool seen = std::ranges::any_of(
                scratch, [&](const Row& kept) { return kept->ActivableId() == row->ActivableId(); });
            if (!seen) scratch.push_back(row);
        }
    }

    /// Whether an event whose value is already true when it is first listed raises the event for it.
    enum class FirstSight { Silent, Raises };

    /// Raises `raised` for each listed event whose `valueOf` became true since the poll before; `seenValues` keeps the
    /// values from one poll to the next.
    template <class Value, class ValueOf>
    static void NoteChanges(const Rows& listed, std::map<std::string, Value>& seenValues, ValueOf valueOf,
                            FirstSight firstSight, const Vantor::Event<const Row&>& raised) {
        for (const Row& row : listed) {
            const Value value = valueOf(*row);
            const auto [seen, isFirstSight] = seenValues.try_emplace(row->ActivableId().ToString(), value);
            if (isFirstSight ? firstSight == FirstSight::Silent : seen->second == value) continue;

            seen->second = value;
            if (value) raised.Invoke(row);
        }
    }

private:
    /// An event is first seen silently; a later poll that finds another extension time raises `OnExtended`.
    void NoteExtensions(const GameLogic::PlayerModel& player) {
        NoteChanges(
            _visibleEvents, _extensionsSeen, [&](const TRow& row) { return LastExtensionOf(row, player); },
            FirstSight::Silent, OnExtended);
    }

    /// An event that is owed its end when it is first seen is told of at once: no poll before told of it.
    void NoteResolvable(const GameLogic::PlayerModel& player) {
        NoteChanges(
            _visibleEvents, _resolvableSeen, [&](const TRow& row) { return CanBeResolved(row, player); },
            FirstSight::Raises, OnResolvable);
    }

    Rows _visibleEvents;
    Rows _addedEvents;
    Rows _removedEvents;
    float _pollInterval = DefaultPollInterval;
    std::function<bool()> _shouldUpdateEvents;
    Engine::RoutineHandle _poller;
    std::map<std::string, Vantor::Nullable<Vantor::VantTime>> _extensionsSeen;
    std::map<std::string, bool> _resolvableSeen;
};

} // namespace Client
