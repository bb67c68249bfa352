/*
 * Builds lookup tables from the scene's binders and droplets once, at start, and answers the slot
 * questions of the popups and the camera from them. Showing a decoration only switches scene
 * objects on and off, while storing a choice only runs a player action, so a caller that wants
 * both makes both calls. Progress is fetched again for each question, and without it nothing but
 * "None" counts as owned. The tables are keyed by slot numbers from 1, and zero-based indices are
 * converted where they meet them.
 */
#include "client/map/decorations/decoration_controller.h"

#include <limits>

#include "client/analytics/analytics_collector.h"
#include "client/analytics/builders/player_analytics.h"
#include "client/app/session/player_data_manager.h"
#include "client/app/session/static_action_executor.h"
#include "client/app/session/vantor_client.h"
#include "client/map/ambient/map_position.h"
#include "logic/actions/story/map_actions.h"
#include "logic/player/player_model.h"
#include "logic/player/progress/progress_state.h"
#include "sdk/core/logging/clog.h"

namespace Client {

using namespace Engine;
using namespace GameLogic;

// Spelled like the default of the binder's `decorationId`, so a binder whose id was left unset
// counts as the slot's empty object.
const DecorationId DecorationController::NoneDecorationId = DecorationId::FromString("None");

DecorationVisual& DecorationVisual::Animate(QAnyStringView animationName) {
    // A visual without an animator ignores the call, so callers can chain onto a failed or empty
    // showing without testing it.
    if (!_animator) return *this;

    _animator->SetEnabled(true);
    _animator->Play(animationName);
    return *this;
}

void DecorationController::Start() {
    // The tables must be filled first: the two steps after it walk them and would find nothing to
    // show or hide.
    BuildMaps();
    ShowStoredDecorations();
    DisableAllDecorationDroplets();
}

void DecorationController::BuildMaps() {
    for (DecorationBinder* binder : _slotBinders) {
        const DecorationId id = binder->DecorationId();
        const int slotNumber = binder->SlotNumber();
        // An id bound in several slots keeps the slot of its last binder here.
        _slotsForDecorations[id] = slotNumber;

        SlotObjects* slot = FindSlot(slotNumber);
        // The pointer leads into the vector, so it holds only until the next slot is added; each
        // pass looks its slot up again.
        if (!slot) slot = &_decorationsForSlot.emplace_back(SlotObjects{slotNumber, {}});
        auto known = std::ranges::find(slot->Objects, id, [](const auto& entry) { return entry.first; });
        // A second binder with the same id in the same slot replaces the object but keeps the
        // first one's place in the order.
        if (known != slot->Objects.end()) {
            known->second = binder->Object();
        } else {
            slot->Objects.emplace_back(id, binder->Object());
        }
    }
    for (DecorationSpotClickable* droplet : _droplets) _decorationDroplets[droplet->SlotNumber()] = droplet->Object();
}

void DecorationController::ShowStoredDecorations() {
    const Ptr<ProgressState> progress = PlayerDataManager::ProgressState();
    if (!progress) return;

    for (const SlotObjects& slot : _decorationsForSlot) {
        // Progress counts from 0, so scene slot 1 reads stored index 0. Objects whose id differs
        // from the stored one are hidden, which leaves at most one visible per slot.
        const DecorationId stored = progress->GetDecorationInSlot(slot.SlotNumber - 1);
        for (const auto& [id, object] : slot.Objects) {
            if (object) SetActive(object, id == stored);
        }
    }
}

DecorationController::SlotObjects* DecorationController::FindSlot(int slotNumber) {
    auto found = std::ranges::find(_decorationsForSlot, slotNumber, &SlotObjects::SlotNumber);
    return found == _decorationsForSlot.end() ? nullptr : &*found;
}

const DecorationController::SlotObjects* DecorationController::FindSlot(int slotNumber) const {
    return const_cast<DecorationController*>(this)->FindSlot(slotNumber);
}

bool DecorationController::TryGetDecorationSlot(DecorationId decorationId, int& slot) const {
    const auto found = _slotsForDecorations.find(decorationId);
    if (found == _slotsForDecorations.end()) return false;

    slot = found->second;
    return true;
}

DecorationVisual DecorationController::ChangeDecorationForSlot(int zeroBasedSlotNumber, DecorationId decorationId) {
    const int slotNumber = zeroBasedSlotNumber + 1;
    SlotObjects* slot = FindSlot(slotNumber);
    if (!slot) {
        CLog::Error("No decoration slot object was found with the slot number {0}", slotNumber);
        return {};
    }

    // Everything in the slot is hidden before the id is looked up. "None" therefore ends with the
    // whole slot hidden, and so does an id that the slot does not bind, after an error.
    for (const auto& [id, object] : slot->Objects) {
        if (object) SetActive(object, false);
    }
    if (decorationId == NoneDecorationId) return {};

    const auto shown = std::ranges::find(slot->Objects, decorationId, [](const auto& entry) { return entry.first; });
    if (shown == slot->Objects.end() || !shown->second) {
        CLog::Error("Actual slot {0} does not have decoration id: {1} !", slotNumber, decorationId);
        return {};
    }

    SetActive(shown->second, true);
    DecorationVisual visual(GetComponent<Animator>(shown->second));
    visual.Animate("Appear");
    return visual;
}

void DecorationController::SetDecorationInSlot(int slotIndex, DecorationId decorationId) {
    const Ptr<PlayerModel> player = VantorClient::PlayerModel();
    if (!player) return;

    // Read before the action runs, because the analytics event reports the old decoration beside
    // the new one.
    const DecorationId previous = player->ProgressState->GetDecorationInSlot(slotIndex);
    GenericAnalyticsExtensions::DecorationSlotChanged(Analytics(), *player, slotIndex, previous, decorationId);
    // The action refuses a negative slot and a decoration that the player does not own; nothing here depends on it.
    StaticActionExecutor::Instance().ExecuteAction(SelectDecorationForSlot(decorationId, slotIndex));
}

void DecorationController::DisableAllDecorationDroplets() {
    for (const auto& [slotNumber, droplet] : _decorationDroplets) {
        if (droplet) SetActive(droplet, false);
    }
}

void DecorationController::SetEditing(bool editing) {
    if (_editing == editing) return;
    // Set before the signal, so that a handler reading `editing` sees the new value. An unchanged
    // value raises nothing, which lets the popup switch editing off twice in one close.
    _editing = editing;
    Q_EMIT editingChanged();
}

void DecorationController::EnableAllWantedDecorationDroplets() {
    for (const auto& [slotNumber, droplet] : _decorationDroplets) {
        if (droplet && CheckIfPlayerHasDecorationForSlot(slotNumber)) SetActive(droplet, true);
    }
}

Vector2 DecorationController::GetSlotWorldPosition(int slotNumber) const {
    const auto found = _decorationDroplets.find(slotNumber);
    if (found == _decorationDroplets.end() || !found->second) return {};
    return MapPosition(found->second);
}

// Hidden droplets count as well, so the answer does not depend on whether the droplets are
// switched on.
Vector2 DecorationController::GetClosestDropletPosition(Vector2 position, bool allowOnlySlotsWithDecorations) const {
    float bestDistance = std::numeric_limits<float>::max();
    std::optional<Vector2> best;
    for (const DecorationSpotClickable* droplet : _droplets) {
        if (!droplet) continue;
        if (allowOnlySlotsWithDecorations && !CheckIfPlayerHasDecorationForSlot(droplet->SlotNumber())) continue;

        const Vector2 at = MapPosition(droplet->Object());
        // Squared lengths order the same way as lengths and need no root: from the origin, a
        // droplet at (3, 4) gives 25 and wins over one at (6, 8) with 100.
        const float distance = (at - position).lengthSquared();
        if (distance < bestDistance) {
            bestDistance = distance;
            best = at;
        }
    }
    return best.value_or(Vector2());
}

bool DecorationController::CheckIfPlayerHasDecorationForSlot(int slotNumber) const {
    const Ptr<ProgressState> progress = PlayerDataManager::ProgressState();
    const SlotObjects* slot = FindSlot(slotNumber);
    if (!progress || !slot) return false;

    return std::ranges::any_of(slot->Objects,
                               [&](const auto& entry) { return progress->DoesOwnDecoration(entry.first); });
}

// Searches the slots in their listed order and returns the first that binds the id, as a number
// from 1. Callers test for -1 before they subtract one to get an index.
int DecorationController::FindSlotWithDecorationId(DecorationId decorationId) const {
    for (const SlotObjects& slot : _decorationsForSlot) {
        for (const auto& [id, object] : slot.Objects) {
            if (id == decorationId) return slot.SlotNumber;
        }
    }
    CLog::Error("Cannot find slot number for decorationId: {0}", decorationId);
    return -1;
}

std::vector<DecorationId> DecorationController::FindAllDecorationsThatPlayerHasForSlot(int slotNumber) const {
    // The list starts with "None" even without progress or a matching slot, so the caller can
    // offer an empty slot in either case.
    std::vector<DecorationId> owned{NoneDecorationId};
    const Ptr<ProgressState> progress = PlayerDataManager::ProgressState();
    const SlotObjects* slot = FindSlot(slotNumber);
    if (!progress || !slot) return owned;

    // A "None" object of the slot is owned too, and so listed a second time.
    for (const auto& [id, object] : slot->Objects) {
        if (progress->DoesOwnDecoration(id)) owned.push_back(id);
    }
    return owned;
}

void DecorationController::DecorationSlotClicked(int slotIndex) {
    // The scene's handlers run before the subscribers in code, and both get the same zero-based
    // index.
    Q_EMIT decorationSpotClicked(slotIndex);
    DecorationSpotClicked.Invoke(slotIndex);
}

} // namespace Client
