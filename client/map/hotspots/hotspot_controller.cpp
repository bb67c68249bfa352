/*
 * Keeps the map's hotspot markers in step with the player's progress: it puts a pooled visual on
 * the scene anchor of a visible hotspot, raises its ready cue and takes it away on completion.
 * Progress changes through executed actions; the controller then copies the visible and completed
 * sets again and works out counts, cues and banned search items from those copies. A completion
 * runs in stages: action, needed items, marker exit, camera scroll, opening of the next hotspots
 * and, for a merge goal, the debris transition that reveals them. Scroll and debris continue
 * through callbacks, which guard against a controller that has gone.
 */
#include "client/map/hotspots/hotspot_controller.h"

#include <algorithm>

#include "client/app/helpers/transform_extensions.h"
#include "client/app/pools/object_pool_extensions.h"
#include "client/app/session/static_action_executor.h"
#include "client/app/session/vantor_client.h"
#include "client/audio/completion_tool.h"
#include "client/board/controller/merge_pair_finder.h"
#include "client/map/camera/map_camera.h"
#include "client/map/debris/debris_controller.h"
#include "client/map/hotspots/hotspot_analytics.h"
#include "client/map/hotspots/hotspot_clickable.h"
#include "client/map/hotspots/hotspot_map_identifier.h"
#include "client/map/hotspots/hotspot_marker.h"
#include "client/ui/links/surroundings.h"
#include "engine/app/screen.h"
#include "engine/app/service.h"
#include "engine/graphics/graphic.h"
#include "logic/actions/debug/player_debug_actions.h"
#include "logic/actions/operations/hotspot_operations.h"
#include "logic/actions/progress/hotspot_actions.h"
#include "logic/actions/return_list.h"
#include "logic/board/items/item_definition.h"
#include "logic/config/shared_game_config.h"
#include "logic/player/player_model.h"
#include "logic/player/progress/progress_state.h"
#include "logic/player/requirements/requirements.h"
#include "logic/player/wallet/wallet.h"
#include "logic/player/wallet/wallet_events.h"
#include "sdk/core/logging/clog.h"

namespace Client {

using namespace Engine;
using namespace GameLogic;
using Vantor::CLog;

namespace {

// Held as a service so that the static `HighestDrawOrder` can read it without an instance. It is
// -1 until `Start` has measured the scene.
struct DrawOrder {
    int Highest = -1;
};

// Looked up on each call instead of being kept, so callers work on the session's current model. It
// must be called inside a session.
PlayerModel& Player() {
    return *VantorClient::PlayerModel();
}

// Null for a requirement of another kind, which is how the loops over requirements pass over
// whatever does not ask for items.
const PlayerItemRequirement* AsItemRequirement(const Shared<const PlayerRequirement>& requirement) {
    return dynamic_cast<const PlayerItemRequirement*>(requirement.Get());
}

/// The sorting order of the map's drawings: their stacking, of which the markers go above all.
int HighestSortingOrderInScene() {
    // The floor is also the answer for a scene without graphics. Fractions are cut by the cast, so
    // drawings at 3 and 7.9 give 7.
    int highest = -2;
    for (const Graphic* graphic : FindAllInScene<Graphic>(Search::All)) {
        highest = std::max(highest, static_cast<int>(graphic->z()));
    }
    return highest;
}

} // namespace

HotspotController::HotspotController() = default;
HotspotController::~HotspotController() = default;

int HotspotController::HighestDrawOrder() {
    return Service<DrawOrder>().Highest;
}

void HotspotController::OnAwake() {
    IPoolsManager* pools = GameObjectPoolManager::Instance();
    // A pool that already carries the tag is kept, so a scene can bring its own marker visual.
    // Without a template or a pool manager nothing is added here.
    if (_visualTemplate && pools && !pools->TryGetPool(hotspotPoolTag)) {
        GameObjectPoolManager::Instance()->AddPool(std::string(hotspotPoolTag), _visualTemplate, 4);
    }
}

// Setting up

void HotspotController::Start() {
    // The steps of `Start` build on each other: the sets are copied before anything reads them,
    // and the draw order is measured before any marker is raised above it, so that the markers do
    // not count towards their own base.
    CopySets();
    Service<DrawOrder>().Highest = HighestSortingOrderInScene();

    const auto& events = *Player().Wallet->Events;
    // The handlers hold a plain `this`, so the subscriptions are kept in a member and must not
    // outlive the controller. A wallet change refreshes only the count; the cues on the markers
    // wait for a recheck.
    _walletSubscriptions.push_back(events.CurrencyAdded.Subscribe([this] { UpdateCompletableMergeGoalsAmount(); }));
    _walletSubscriptions.push_back(events.CurrencyRemoved.Subscribe([this] { UpdateCompletableMergeGoalsAmount(); }));

    // Recovery comes before the anchors are fetched, so the fetch finds the recovered hotspots in
    // the visible set and shows them with the rest.
    RecoverMissingHotspots();
    FetchAllHotspots();
    ValidateAnchors();
}

// The cues are brought up to date once, in the first update after `Start`, when the markers have
// been set up. After that the flag is down and the cues change only through the other calls.
void HotspotController::Update() {
    if (!_recheckVisibleHotspots) return;
    RecheckIfVisibleHotspotsCanBeCompleted();
    RecheckIfVisibleHotspotsCanBeUnlocked(PlayerLevel());
    _recheckVisibleHotspots = false;
}

// The sets are snapshots and do not follow the player's progress by themselves. Each action that
// opens or completes a hotspot has to be followed by this call before the sets are read again.
void HotspotController::CopySets() {
    const ProgressState& progress = *Player().ProgressState;
    const auto visible = progress.GetVisibleHotspots();
    const auto completed = progress.GetCompletedHotspots();
    _visibleHotspotsSet = {visible.begin(), visible.end()};
    _completedHotspotsSet = {completed.begin(), completed.end()};
}

// Opens hotspots that a completed one should have opened but that are neither visible nor
// completed. If 10 is completed and opens 11 and 12, and only 11 is visible, then 12 is recovered.
void HotspotController::RecoverMissingHotspots() {
    const ProgressState& progress = *Player().ProgressState;
    const auto completed = progress.GetCompletedHotspots();
    const auto visible = progress.GetVisibleHotspots();
    std::vector<HotspotId> missing;
    for (const HotspotId id : completed) {
        const HotspotDefinition* hotspot = Definition(id);
        if (!hotspot) continue;
        for (const HotspotId next : hotspot->OpensAfterCompletion.OrEmpty()) {
            // Two completed hotspots may open the same one, so the list is searched too and an id
            // enters it once.
            if (completed.Contains(next) || visible.Contains(next) || std::ranges::find(missing, next) != missing.end())
                continue;
            missing.push_back(next);
        }
    }
    if (missing.empty()) return;
    CLog::Log("Recovering {0} missing hotspots.", static_cast<int>(missing.size()));
    // Activation changes the progress being read above, so it starts only when the list is
    // finished. It still asks the shared rule, which may refuse an id; that one is logged and the
    // loop goes on.
    for (const HotspotId id : missing) TryToActivateHotspot(id, true);
}

// Needs the anchors that `FetchAllHotspots` has registered; run earlier, it would report the
// configured hotspots as having none.
void HotspotController::ValidateAnchors() const {
    for (const HotspotDefinition& hotspot : Player().Config().HotspotDefinitions.Values()) {
        if (hotspot.Type != HotspotType::Undefined && !_hotspots.ContainsKey(hotspot.Id)) {
            CLog::Error("Hotspot {0} does not have a HotspotMarker", hotspot.Id);
        }
    }
}

// Null when the config has no such id. Progress can name an id that the config does not define, so
// callers check the result before use.
const HotspotDefinition* HotspotController::Definition(HotspotId hotspotId) const {
    return Player().Config().HotspotDefinitions.TryGetValue(hotspotId);
}

int HotspotController::PlayerLevel() const {
    return Player().PlayerLevel();
}

// Anchors and visuals

void HotspotController::FetchAllHotspots() {
    _hotspots.Clear();
    std::vector<QQuickItem*> tagged;
    for (QQuickItem* object : TransformExtensions::FindGameObjectsWithTagInChildren(Screen::Canvas(), hotspotsTag)) {
        // An anchor on an inactive object is left out, so its hotspot is treated as having no
        // marker.
        if (IsActive(object)) tagged.push_back(object);
    }
    for (QQuickItem* object : tagged) {
        auto* marker = GetComponent<HotspotMarker>(object);
        if (!marker) {
            CLog::Error("Game object " + NameOf(object) + " has the hotspot tag but is not a HotspotMarker");
            continue;
        }
        const HotspotId id = marker->UniqueId();
        if (id == HotspotId::None) {
            CLog::Warning("Hotspot with ID none in game object <color=white>" + NameOf(object) + "</color>");
            continue;
        }
        // The first anchor found for an id wins and a later duplicate is only reported, so a
        // hotspot has one place on the map.
        if (const Ref<HotspotMarker>* first = _hotspots.TryGetValue(id)) {
            CLog::Error(
                "Trying to add hotspot <color=white>{0}</color> in game object <color=white>{1}</color> but it "
                "has already been added for game object <color=white>{2}</color>",
                id, NameOf(object), (*first) ? NameOf((*first)->Object()) : std::string());
            continue;
        }
        _hotspots.Add(id, Ref<HotspotMarker>(marker));
    }
    CLog::Log("Found total of {0} hotspots", static_cast<int>(tagged.size()));
    ShowAllVisibleHotspots();
    UpdateCompletableMergeGoalsAmount();
}

void HotspotController::ShowAllVisibleHotspots() {
    // The counts are rebuilt here, not added to. Without the clearing, a second fetch, or the
    // activations made during recovery, would count the same goals twice.
    _itemsInActiveHotspots.clear();
    for (const HotspotId id : _hotspots.Keys().ToVector()) {
        if (!_visibleHotspotsSet.contains(id)) continue;
        MakeHotspotVisuallyVisible(id);
        AddNeededItemsIntoItemsInActiveHotspots(id);
    }
}

// A registered anchor is held by reference and tested on use, so the result may be null for a
// known id as well.
HotspotMarker* HotspotController::GetHotspot(HotspotId hotspotId) const {
    const Ref<HotspotMarker>* marker = _hotspots.TryGetValue(hotspotId);
    return marker ? marker->Get() : nullptr;
}

namespace {

// A marker shows a single item: with several item requirements the first in config order is taken,
// and with none the result is empty.
std::optional<ItemType> FirstAskedItem(const HotspotDefinition& hotspot) {
    for (const auto& requirement : hotspot.Requirements.OrEmpty()) {
        if (const auto* item = dynamic_cast<const PlayerItemRequirement*>(requirement.Get()))
            return item->ItemRef.Key();
    }
    return std::nullopt;
}

// An anchor's first child is taken to be its visual, so anchors must have no other children in the
// scene. Having no child means that nothing is shown yet.
QQuickItem* ShownVisual(const HotspotMarker& marker) {
    const auto children = marker.Object()->childItems();
    return children.isEmpty() ? nullptr : children.front();
}

// Accepts null, so the result of `GetHotspot` can be passed on unchecked.
HotspotMapIdentifier* ShownIdentifier(const HotspotMarker* marker) {
    QQuickItem* visual = marker ? ShownVisual(*marker) : nullptr;
    return visual ? GetComponent<HotspotMapIdentifier>(visual) : nullptr;
}

} // namespace

std::vector<Rect> HotspotController::ShownMarkerAreas() const {
    std::vector<Rect> areas;
    for (const ShownMarker& marker : ShownMarkers()) areas.push_back(marker.Area);
    return areas;
}

std::vector<HotspotController::ShownMarker> HotspotController::ShownMarkers() const {
    std::vector<ShownMarker> markers;
    for (const HotspotId id : _visibleHotspotsSet) {
        const HotspotMapIdentifier* identifier = ShownIdentifier(GetHotspot(id));
        // A completed marker plays its exit with the collider switched off, and that is what drops
        // it from the list while its visual is still on the anchor.
        if (identifier && identifier->Object()->isVisible() && identifier->ColliderEnabled())
            markers.push_back({id, identifier->TapArea(), identifier->CanBeCompleted() || identifier->CanBeUnlocked()});
    }
    return markers;
}

void HotspotController::MakeHotspotVisuallyVisible(HotspotId hotspotId) {
    HotspotMarker* marker = GetHotspot(hotspotId);
    if (!marker) {
        CLog::Error("Trying to open a hotspot that does not exist: <color=white>{0}</color>", hotspotId);
        return;
    }
    // Makes repeated calls harmless: a second visual is never taken from the pool for an anchor
    // that has one.
    if (ShownVisual(*marker)) return;
    const HotspotDefinition* hotspot = Definition(hotspotId);
    if (!hotspot) {
        CLog::Error("Trying to make hotspot visually visible but hotspot ID: {0} that does not have definition!",
                    hotspotId);
        return;
    }

    QQuickItem* visual =
        ObjectPoolExtensions::GetFromPool(GameObjectPoolManager::Instance(), hotspotPoolTag, marker->Object());
    SetLocalPosition(visual, {0, 0});
    for (QQuickItem* child : visual->childItems()) {
        // Only children that draw something are raised. With a highest order of 5 they go to 25,
        // above the scene as it was measured in `Start`.
        if (GetComponentInChildren<Graphic>(child, Search::All)) child->setZ(HighestDrawOrder() + 20);
    }
    // The visual comes from a pool and may have served another hotspot, so id, type, animation and
    // item are all set on each use.
    RequireComponent<HotspotClickable>(visual)->SetupTypeAndId(hotspotId, hotspot->Type);
    auto* identifier = RequireComponent<HotspotMapIdentifier>(visual);
    identifier->SetupWithTransition(hotspot->Type);
    identifier->ShowAskedItem(FirstAskedItem(*hotspot));
}

// Plays the exit and returns at once; the visual stays on the anchor until the routine hands it
// back, so the caller can go on with the camera meanwhile.
void HotspotController::MakeHotspotVisuallyHidden(HotspotId hotspotId) {
    HotspotMarker* marker = GetHotspot(hotspotId);
    if (!marker) return;
    const bool hadVisual = ShownIdentifier(marker) != nullptr;
    if (HotspotMapIdentifier* identifier = ShownIdentifier(marker)) identifier->CompleteMergeGoal();

    // The anchor is captured as a reference and tested after each wait, since the scene may have
    // dropped it by then.
    StartRoutine([anchor = Ref<HotspotMarker>(marker), hadVisual]() -> Routine {
        // With no identifier to play the exit at the time of the call, the routine looks once more
        // in the next frame.
        if (!hadVisual) {
            co_await NextFrame();
            if (HotspotMapIdentifier* identifier = anchor ? ShownIdentifier(anchor.Get()) : nullptr)
                identifier->CompleteMergeGoal();
        }
        co_await WaitSeconds(ExitSeconds);
        // The visual is looked up again after the wait, not remembered from before it, so what
        // goes to the pool is what the anchor holds now.
        if (QQuickItem* visual = anchor ? ShownVisual(*anchor) : nullptr) {
            ObjectPoolExtensions::ReturnToPool(GameObjectPoolManager::Instance(), hotspotPoolTag, visual);
        }
    });
}

// Queries

bool HotspotController::CheckIfHotspotHasBeenCompleted(HotspotId hotspotId) const {
    return _completedHotspotsSet.contains(hotspotId);
}

bool HotspotController::IsHotspotVisible(HotspotId hotspotId) const {
    return _visibleHotspotsSet.contains(hotspotId);
}

bool HotspotController::HotspotCanBeCompleted(HotspotId hotspotId) const {
    const HotspotDefinition* hotspot = Definition(hotspotId);
    if (!hotspot) return false;
    const PlayerModel& player = Player();
    // A hotspot without requirements passes, since `all_of` is true for an empty range. Only a
    // missing definition gives false by itself.
    return std::ranges::all_of(hotspot->Requirements.OrEmpty(), [&](const auto& r) { return r->Matches(player); });
}

bool HotspotController::IsActiveMergeGoalItem(ItemType itemType) const {
    const auto found = _itemsInActiveHotspots.find(itemType);
    // Removing a goal lowers its count but leaves the key, so the test must be for more than zero.
    // Two goals asking for 3 and 2 of an item give 5; once both are done the entry stays at 0.
    return found != _itemsInActiveHotspots.end() && found->second > 0;
}

bool HotspotController::IsActiveMergeGoalItemInScene(ItemType itemType) {
    if (const HotspotController* controller = Instance()) return controller->IsActiveMergeGoalItem(itemType);

    // A board without the map asks the player's visible merge goals themselves.
    const PlayerModel& player = Player();
    for (const HotspotId id : player.ProgressState->GetVisibleHotspots()) {
        const HotspotDefinition* hotspot = player.Config().HotspotDefinitions.TryGetValue(id);
        if (!hotspot || hotspot->Type != HotspotType::MergeGoal) continue;
        for (const auto& requirement : hotspot->Requirements.OrEmpty()) {
            const PlayerItemRequirement* items = AsItemRequirement(requirement);
            // Asks for a requirement above zero, to agree with the count that the controller's own
            // answer is based on.
            if (items && items->ItemRef.Key() == itemType && items->Requirement > 0) return true;
        }
    }
    return false;
}

// Opening

bool HotspotController::TryToActivateHotspot(HotspotId hotspotId, bool makeActivatedHotspotVisible) {
    PlayerModel& player = Player();
    // The rule is asked before the action is sent, so a refusal has a reason to log and leaves
    // progress, counts and listeners untouched.
    const HotspotMakeVisibleAttempt attempt =
        MasterFunctions::CheckIfHotspotCanBeMadeVisible(hotspotId, player.Config(), *player.ProgressState);
    if (attempt != HotspotMakeVisibleAttempt::Ok) {
        CLog::Log("Trying to open hotspot <color=white>{0}</color> but got {1}", hotspotId, attempt);
        return false;
    }
    StaticActionExecutor::Instance().ExecuteAction(TryMakeHotspotVisible(hotspotId));
    AfterHotspotActivated(hotspotId, makeActivatedHotspotVisible);
    if (const HotspotDefinition* hotspot = Definition(hotspotId))
        HotspotAnalyticsExtensions::MergeGoalUnlocked(Analytics(), Player(), *hotspot);
    return true;
}

// The common end of the normal and the debug opening. The sets are copied first because the banned
// search items are rebuilt from the visible set and must include the new hotspot.
void HotspotController::AfterHotspotActivated(HotspotId hotspotId, bool makeActivatedHotspotVisible) {
    CopySets();
    AddNeededItemsIntoItemsInActiveHotspots(hotspotId);
    if (makeActivatedHotspotVisible) {
        MakeHotspotVisuallyVisible(hotspotId);
        // Comes after the visual is in place, since the update does nothing for a marker without
        // one.
        UpdateHotspotCompletionPossibility(hotspotId);
        UpdateCompletableMergeGoalsAmount();
    }
    // Raised even when the marker is held back, so listeners must not assume that it is already on
    // the map.
    HotspotBecameVisible.Invoke(hotspotId);
    CLog::Log("Opening hotspot <color=white>{0}</color>", hotspotId);
}

void HotspotController::ForceActivateHotspotDebug(HotspotId hotspotId, bool makeActivatedHotspotVisible) {
    // Uses the controller's own sets in place of the shared rule, so a developer can open a
    // hotspot that the rule would refuse.
    if (_visibleHotspotsSet.contains(hotspotId) || _completedHotspotsSet.contains(hotspotId)) {
        CLog::Warning("Trying to open hotspot that is already visible or completed: <color=white>{0}</color>",
                      hotspotId);
        return;
    }
    StaticActionExecutor::Instance().ExecuteAction(MakeHotspotVisibleDebug(hotspotId));
    AfterHotspotActivated(hotspotId, makeActivatedHotspotVisible);
}

// Cues and counts

void HotspotController::UpdateHotspotCompletionPossibility(HotspotId hotspotId) {
    HotspotMarker* marker = GetHotspot(hotspotId);
    if (!marker) {
        CLog::Warning(
            "Trying to update completion possibility for a hotspot that does not exist: "
            "<color=white>{0}</color>",
            hotspotId);
        return;
    }
    const HotspotDefinition* hotspot = Definition(hotspotId);
    HotspotMapIdentifier* identifier = ShownIdentifier(marker);
    // Only a merge goal with a visual has this cue. A hotspot that was opened but whose marker
    // still waits for the debris stops here quietly.
    if (!hotspot || hotspot->Type != HotspotType::MergeGoal || !identifier) return;
    if (HotspotCanBeCompleted(hotspotId)) {
        // Tested before the cue is raised, so the camera is asked only when the marker turns ready
        // and not on every recheck.
        if (!identifier->CanBeCompleted()) KeepReadyMarkerInSight();
        identifier->MergeGoalCanBeCompleted();
    } else {
        identifier->MergeGoalCanNotBeCompleted();
    }
}

void HotspotController::UpdateHotspotUnlockingPossibility(HotspotId hotspotId, int playerLevel) {
    HotspotMarker* marker = GetHotspot(hotspotId);
    if (!marker) {
        CLog::Error(
            "Trying to update unlocking possibility for a hotspot that does not exist: <color=white>{0}</color>",
            hotspotId);
        return;
    }
    const HotspotDefinition* hotspot = Definition(hotspotId);
    HotspotMapIdentifier* identifier = ShownIdentifier(marker);
    if (!hotspot || hotspot->Type != HotspotType::UnlockArea || !identifier) return;
    // A level that is too low leaves the cue as it is; nothing here takes it back. With an area
    // unlocked at 5, level 4 returns and level 5 goes on.
    if (playerLevel < hotspot->UnlockedAtLevel) return;
    if (!identifier->CanBeUnlocked()) KeepReadyMarkerInSight();
    identifier->AreaCanBeUnlocked();
}

// A marker that comes ready where the camera has left it at the screen's edge or under a button would show its badge
// cut: the camera brings it in once it rests and nothing covers the map, as after its own moves.
void HotspotController::KeepReadyMarkerInSight() {
    if (MapCamera* camera = MapCamera::Instance()) camera->KeepMarkersClearOfHud();
}

void HotspotController::RecheckIfVisibleHotspotsCanBeCompleted() {
    // Walks a copy of the set, because `CopySets` replaces its content and would invalidate the
    // iterators if it ran during the loop.
    for (const HotspotId id : std::vector(_visibleHotspotsSet.begin(), _visibleHotspotsSet.end()))
        UpdateHotspotCompletionPossibility(id);
    UpdateCompletableMergeGoalsAmount();
}

void HotspotController::RecheckIfVisibleHotspotsCanBeUnlocked(int playerLevel) {
    for (const HotspotId id : std::vector(_visibleHotspotsSet.begin(), _visibleHotspotsSet.end()))
        UpdateHotspotUnlockingPossibility(id, playerLevel);
}

// Counts from the definitions and not from the markers, so a visible hotspot without an anchor is
// included. Two goals, one of them payable, and an area for level 5 give 2 at level 6 and 1 at
// level 4.
void HotspotController::UpdateCompletableMergeGoalsAmount() {
    const int level = PlayerLevel();
    int amount = 0;
    for (const HotspotId id : _visibleHotspotsSet) {
        const HotspotDefinition* hotspot = Definition(id);
        if (!hotspot) {
            CLog::Error(
                "Trying to update completable merge goals amount but hotspot ID: {0} that does not have "
                "definition!",
                id);
            continue;
        }
        if (hotspot->Type == HotspotType::MergeGoal && HotspotCanBeCompleted(id)) ++amount;
        if (hotspot->Type == HotspotType::UnlockArea && level >= hotspot->UnlockedAtLevel) ++amount;
    }
    _completableMergeGoalsAmount = amount;
}

// Items that visible merge goals need

void HotspotController::AddNeededItemsIntoItemsInActiveHotspots(HotspotId hotspotId) {
    const HotspotDefinition* hotspot = Definition(hotspotId);
    if (!hotspot) {
        CLog::Error("Trying to add needed items into active hotspot but hotspot ID: {0} that does not have definition!",
                    hotspotId);
        return;
    }
    ChangeNeededItems(*hotspot, +1);
}

// Must be paired with one earlier addition for the same hotspot, or the counts drift away from
// what the visible goals ask for.
void HotspotController::RemoveNeededItemsFromItemsInActiveHotspots(HotspotId hotspotId) {
    const HotspotDefinition* hotspot = Definition(hotspotId);
    if (!hotspot) {
        CLog::Error(
            "Trying to remove needed items from active hotspot but hotspot ID: {0} that does not have "
            "definition!",
            hotspotId);
        return;
    }
    ChangeNeededItems(*hotspot, -1);
}

// A goal asking for 3 of an item adds 3 with a sign of +1 and takes the same 3 away with -1; an
// item not seen before starts from 0. Other types change neither the counts nor the banned items,
// so they leave early.
void HotspotController::ChangeNeededItems(const HotspotDefinition& hotspot, int sign) {
    if (hotspot.Type != HotspotType::MergeGoal) return;
    for (const auto& requirement : hotspot.Requirements.OrEmpty()) {
        if (const PlayerItemRequirement* items = AsItemRequirement(requirement)) {
            _itemsInActiveHotspots[items->ItemRef.Key()] += sign * items->Requirement;
        }
    }
    UpdateBannedSearchItems();
}

// Builds the whole set again from the visible goals. Taking out single items would go wrong when
// two goals ask for the same one and only the first is done.
void HotspotController::UpdateBannedSearchItems() const {
    SearchOptions::ItemTypes banned;
    for (const HotspotId id : _visibleHotspotsSet) {
        const HotspotDefinition* hotspot = Definition(id);
        if (!hotspot) {
            CLog::Error("Trying to update banned search items but hotspot ID: {0} that does not have definition!", id);
            continue;
        }
        if (hotspot->Type != HotspotType::MergeGoal) continue;
        for (const auto& requirement : hotspot->Requirements.OrEmpty()) {
            if (const PlayerItemRequirement* items = AsItemRequirement(requirement))
                banned.insert(items->ItemRef.Key());
        }
    }
    SearchOptions::SetBannedSearchItems(std::move(banned));
}

// Completing

bool HotspotController::SetLastCompletionTool(const HotspotDefinition& hotspot) const {
    if (hotspot.Type == HotspotType::UnlockArea) {
        LastMergeGoalCompletionTool::Set(ItemType{});
        return true;
    }
    if (hotspot.Type != HotspotType::MergeGoal) return false;
    for (const auto& requirement : hotspot.Requirements.OrEmpty()) {
        if (const PlayerItemRequirement* items = AsItemRequirement(requirement)) {
            LastMergeGoalCompletionTool::Set(items->ItemRef.Key());
            break;
        }
    }
    return true;
}

bool HotspotController::TryToCompleteHotspot(HotspotId hotspotId) {
    const auto completed = MakeReturnList<bool>();
    // The qualified name is needed, as the plain one would find this method instead of the action.
    // The action reports through the list, and an empty list counts as a refusal.
    StaticActionExecutor::Instance().ExecuteAction(GameLogic::TryToCompleteHotspot(hotspotId, completed));
    if (completed->empty() || !completed->front()) return false;

    const HotspotDefinition* hotspot = Definition(hotspotId);
    if (!hotspot) {
        CLog::Error("Trying to complete hotspot ID: {0} that does not have definition!", hotspotId);
        return false;
    }
    if (!SetLastCompletionTool(*hotspot)) return false;
    CompleteHotspotActionsBeforeCameraMovement(hotspotId, /*moveCamera=*/true);
    return true;
}

// Unlike the player's path, this reads no answer from the action, and the caller chooses whether
// the camera moves.
bool HotspotController::ForceCompleteHotspot(HotspotId hotspotId, bool moveCamera) {
    StaticActionExecutor::Instance().ExecuteAction(ForceCompleteCompleteHotspotDebug(hotspotId));
    const HotspotDefinition* hotspot = Definition(hotspotId);
    if (!hotspot) {
        CLog::Error("Trying to force complete hotspot ID: {0} that does not have definition!", hotspotId);
        return false;
    }
    if (!SetLastCompletionTool(*hotspot)) return false;
    CompleteHotspotActionsBeforeCameraMovement(hotspotId, moveCamera);
    return true;
}

void HotspotController::CompleteHotspotActionsBeforeCameraMovement(HotspotId hotspotId, bool moveCamera) {
    // The copy comes first: the banned items and the completed count sent to analytics are both
    // taken from the sets and have to reflect the action.
    CopySets();
    RemoveNeededItemsFromItemsInActiveHotspots(hotspotId);
    if (const HotspotDefinition* hotspot = Definition(hotspotId)) {
        HotspotAnalyticsExtensions::MergeGoalCompleted(Analytics(), *hotspot,
                                                       static_cast<int>(_completedHotspotsSet.size()));
    }
    // Brings cues and count up to date before the scroll, so the map does not show the old state
    // while the camera travels.
    if (moveCamera) {
        UpdateCompletableMergeGoalsAmount();
        RecheckIfVisibleHotspotsCanBeCompleted();
    }

    MapCamera* camera = MapCamera::Instance();
    if (!GetHotspot(hotspotId)) {
        // Without an anchor there is no marker to take away and no place to scroll to.
        CompleteHotspotActionsAfterCameraMovement(hotspotId);
        return;
    }
    MakeHotspotVisuallyHidden(hotspotId);
    // With no scroll to wait for, the next stage runs at once, while the marker is still playing
    // its exit.
    if (!moveCamera || !camera) {
        CompleteHotspotActionsAfterCameraMovement(hotspotId);
        return;
    }
    // The rest waits for the camera's callback. The controller may be gone by then, so the
    // callback holds a reference and tests it.
    camera->ScrollToHotspot(hotspotId, [self = Ref<HotspotController>(this), hotspotId] {
        if (self) self->CompleteHotspotActionsAfterCameraMovement(hotspotId);
    });
}

void HotspotController::CompleteHotspotActionsAfterCameraMovement(HotspotId hotspotId) {
    const HotspotDefinition* hotspot = Definition(hotspotId);
    if (!hotspot) return;
    const bool mergeGoal = hotspot->Type == HotspotType::MergeGoal;
    std::vector<HotspotId> opened;
    for (const HotspotId next : hotspot->OpensAfterCompletion.OrEmpty()) {
        // After a merge goal the next hotspots open in progress right away but without markers,
        // which would otherwise stand on debris not yet cleared. After an unlock area they show at
        // once. Only those really opened are remembered for the reveal.
        if (TryToActivateHotspot(next, !mergeGoal)) opened.push_back(next);
    }
    if (mergeGoal) {
        if (DebrisController* debris = DebrisController::Instance()) {
            debris->StartTransitionFor(
                hotspotId,
                [self = Ref<HotspotController>(this), opened] {
                    if (self) self->AfterDebrisTransition(opened);
                },
                true);
        } else {
            CLog::Error("No debris groups for {0}!", hotspotId);
        }
    }
    // Raised after the next hotspots have been opened, so listeners find them in the visible set.
    // It does not wait for the debris callback.
    HotspotCompleted.Invoke(hotspotId);
    Surroundings::NotifyDirector();
}

// Shows the markers that were held back. The visual must come before its cue, and all visible
// hotspots are rechecked even when nothing new was opened.
void HotspotController::AfterDebrisTransition(const std::vector<HotspotId>& opened) {
    for (const HotspotId id : opened) {
        MakeHotspotVisuallyVisible(id);
        UpdateHotspotCompletionPossibility(id);
    }
    RecheckIfVisibleHotspotsCanBeCompleted();
    RecheckIfVisibleHotspotsCanBeUnlocked(PlayerLevel());
    UpdateCompletableMergeGoalsAmount();
    // The goals that open may stand where the camera, which has stopped at the one done, leaves them under a button.
    if (!opened.empty())
        if (MapCamera* camera = MapCamera::Instance()) camera->KeepMarkersClearOfHud();
    Surroundings::NotifyDirector();
}

} // namespace Client
