/*
 * Awake groups the condition components below the controller by the object they sit on, and hands
 * them one shared context. OnEnable then starts a routine that passes the player model to Poll,
 * which switches the objects on or off. Poll reads only the groups that Awake built, so it does
 * nothing before Awake.
 */
#include "client/map/ambient/map_stateful_components.h"

#include "client/app/session/vantor_client.h"
#include "client/map/decorations/decoration_binder.h"
#include "logic/events/board_events/board_event_model.h"
#include "logic/player/player_model.h"
#include "logic/player/progress/progress_state.h"

namespace Client {

using namespace Engine;
using namespace GameLogic;

bool MapStatefulBoardEvent::CheckConditions(const PlayerModel& player) const {
    return player.BoardEvents->IsActive(EventId::FromString(_boardEventId), player);
}

bool MapStatefulDecoration::CheckConditions(const PlayerModel& player) const {
    // The cast also gives null for a null context, so without a binder the condition fails and the
    // object stays hidden.
    const auto* binder = dynamic_cast<const DecorationBinder*>(Context());
    if (!binder) return false;
    // Binders count their slots from 1.
    return player.ProgressState->GetDecorationInSlot(binder->SlotNumber() - 1) == binder->DecorationId();
}

void MapStatefulController::Awake() {
    IMapStatefulContext* context = GetComponent<IMapStatefulContext>(Object());
    for (MapStatefulComponent* component : GetComponentsInChildren<MapStatefulComponent>(Object(), Search::All)) {
        component->SetContext(context);
        QQuickItem* owner = component->Object();
        // Two conditions on one object must share an entry: in separate entries, the later one
        // polled would override the earlier.
        auto group =
            std::ranges::find(_activableComponents, owner, [](const Activable& entry) { return entry.Object.Get(); });
        // The insertion may move the vector's storage, so the iterator is taken again from its
        // result.
        if (group == _activableComponents.end()) group = _activableComponents.insert(group, Activable{owner, {}});
        group->Components.emplace_back(component);
    }
}

void MapStatefulController::OnEnable() {
    _poller = StartRoutine(PollForever());
}

Routine MapStatefulController::PollForever() {
    // The first look is at once.
    while (!VantorClient::PlayerModel()) co_await WaitSeconds(_pollInterval);
    while (IsActive(Object())) {
        co_await WaitSeconds(_pollInterval);
        if (const Ptr<PlayerModel> player = VantorClient::PlayerModel()) Poll(*player);
    }
}

void MapStatefulController::Poll(const PlayerModel& player) {
    for (const Activable& activable : _activableComponents) {
        if (!activable.Object) continue;
        const bool show = std::ranges::all_of(activable.Components, [&](const Ref<MapStatefulComponent>& component) {
            // A null component reference counts as a failed condition.
            return component && component->CheckConditions(player);
        });
        SetActive(activable.Object, show);
    }
}

} // namespace Client
