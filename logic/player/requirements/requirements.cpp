/*
 * Describes the kinds of requirement to the serializer and implements their checks. Matches only
 * reads the player: item counts come from the merge boards, while hotspots and discovered items
 * come from the progress state. ForceComplete writes to that same progress state, and kinds
 * without an override keep the empty one of the base. Constructors reject bad arguments at once,
 * whereas the level bounds are checked only when Validate is called.
 */
#include "logic/player/requirements/requirements.h"

#include "logic/board/items/item_definition.h"
#include "logic/board/merge_board.h"
#include "logic/player/hotspots/hotspot_definition.h"
#include "logic/player/hotspots/hotspot_id.h"
#include "logic/player/player_model.h"
#include "logic/player/progress/progress_state.h"
#include "sdk/serialization/table.h"

namespace GameLogic {

// Type codes 1 to 9 are taken by the kinds below PlayerRequirement, and each must stay unique
// among them.
VANT_CLASS(PlayerItemRequirement, "GameLogic.Player.Requirements",
    Base(PlayerRequirement), TypeCode(1),
    Member(1, ItemRef),
    Member(2, Requirement));

VANT_CLASS(HotspotCompletedRequirement, "GameLogic.Player.Requirements",
    Base(PlayerRequirement), TypeCode(2),
    Member(1, Hotspot, Named("hotspot")));

VANT_CLASS(HotspotVisibleRequirement, "GameLogic.Player.Requirements",
    Base(PlayerRequirement), TypeCode(3),
    Member(1, Hotspot, Named("hotspot")));

VANT_CLASS(HotspotVisibleOrCompletedRequirement, "GameLogic.Player.Requirements",
    Base(PlayerRequirement), TypeCode(4),
    Member(1, Hotspot, Named("hotspot")));

// A kind without fields has to say AllowNoMembers in its description.
VANT_CLASS(ImpossibleRequirement, "GameLogic.Player.Requirements",
    Base(PlayerRequirement), TypeCode(5), AllowNoMembers);

VANT_CLASS(CostRequirement, "GameLogic.Player.Requirements",
    Base(PlayerRequirement), TypeCode(6),
    Member(1, RequiredCost));

VANT_CLASS(PlayerSeenItemRequirement, "GameLogic.Player.Requirements",
    Base(PlayerRequirement), TypeCode(7),
    Member(1, ItemType),
    Member(2, Requirement));

VANT_CLASS(PlayerIsDeveloperRequirement, "GameLogic.Player.Requirements",
    Base(PlayerRequirement), TypeCode(8), AllowNoMembers);

VANT_CLASS(PlayerLevelRequirement, "GameLogic.Player.Requirements",
    Base(PlayerRequirement), TypeCode(9),
    Member(1, Min),
    Member(2, Max));

namespace {

// Returns its argument so that constructors can check it inside their initializer lists, before a
// reference or field is made from it.
ItemType RequireSomeItem(ItemType itemType) {
    if (itemType == ItemType::None)
        throw ArgumentException(Format("Supplied item type cannot be {0}", itemType), "itemType");
    return itemType;
}

} // namespace

// The item is stored as a key, so building the requirement does not need the definition itself.
PlayerItemRequirement::PlayerItemRequirement(ItemType itemType, int32_t requirement)
    : ItemRef(VantRef<ItemDefinition>::FromKey(RequireSomeItem(itemType))), Requirement(requirement) {
    if (requirement < 1)
        throw ArgumentException("Requirement needs to be at least 1 or more, cannot be negative", "requirement");
}

const ItemDefinition& PlayerItemRequirement::Item() const {
    return *ItemRef;
}

// Subtracts each board's count from what is still missing and stops as soon as nothing is. With 3
// required and boards holding 2 and 1, missing goes 3, 1, 0 and the second board gives true; with
// 2 and 0 it stays at 1 and the result is false. Items in bubbles do not count.
bool PlayerItemRequirement::Matches(const PlayerModel& player) const {
    int32_t missing = Requirement;
    for (const Ptr<MergeBoard> board : player.GetMergeBoards()) {
        missing -= board->CountVisibleItemsOfType(Item().ConfigKey, /*areBubbleItemsAllowed=*/false);
        if (missing <= 0) return true;
    }
    return false;
}

HotspotRequirement::HotspotRequirement(const HotspotDefinition& hotspot)
    : Hotspot(VantRef<HotspotDefinition>::FromItem(hotspot)) {}

HotspotRequirement::HotspotRequirement(HotspotId hotspotId) : Hotspot(VantRef<HotspotDefinition>::FromKey(hotspotId)) {}

bool HotspotCompletedRequirement::Matches(const PlayerModel& player) const {
    return player.ProgressState->HasHotspotBeenCompleted(Hotspot->Id);
}

// Goes through the same progress state that Matches asks, using the id of the referenced
// definition.
void HotspotCompletedRequirement::ForceComplete(PlayerModel& player) const {
    player.ProgressState->AddCompletedHotspot(Hotspot->Id);
}

bool HotspotVisibleRequirement::Matches(const PlayerModel& player) const {
    return player.ProgressState->IsHotspotVisible(Hotspot->Id);
}

void HotspotVisibleRequirement::ForceComplete(PlayerModel& player) const {
    player.ProgressState->AddVisibleHotspot(Hotspot->Id);
}

bool HotspotVisibleOrCompletedRequirement::Matches(const PlayerModel& player) const {
    const ProgressState& progress = *player.ProgressState;
    return progress.IsHotspotVisible(Hotspot->Id) || progress.HasHotspotBeenCompleted(Hotspot->Id);
}

// Adds the hotspot as both visible and completed, though Matches needs only one of the two.
void HotspotVisibleOrCompletedRequirement::ForceComplete(PlayerModel& player) const {
    player.ProgressState->AddVisibleHotspot(Hotspot->Id);
    player.ProgressState->AddCompletedHotspot(Hotspot->Id);
}

// Matches dereferences the cost, so null is refused here. A requirement that should cost nothing
// takes a NoCost instead.
CostRequirement::CostRequirement(Shared<const ICost> cost) : RequiredCost(std::move(cost)) {
    if (!RequiredCost) throw ArgumentNullException("cost", "Provided cost param cannot be null");
}

PlayerSeenItemRequirement::PlayerSeenItemRequirement(GameLogic::ItemType itemType)
    : ItemType(RequireSomeItem(itemType)) {}

bool PlayerSeenItemRequirement::Matches(const PlayerModel& player) const {
    return player.ProgressState->HasItemBeenDiscovered(ItemType);
}

void PlayerSeenItemRequirement::ForceComplete(PlayerModel& player) const {
    player.ProgressState->SetItemDiscovered(ItemType);
}

bool PlayerIsDeveloperRequirement::Matches(const PlayerModel& player) const {
    return player.IsDeveloper;
}

// One bound is enough. With neither, Matches would accept every level, so such a requirement is
// refused.
void PlayerLevelRequirement::Validate(const SharedGameConfig& config) const {
    if (!Min && !Max) throw ArgumentException("Validation failed: both parameters are null min and max");
}

bool PlayerLevelRequirement::Matches(const PlayerModel& player) const {
    const int32_t level = player.PlayerLevel();
    // A missing bound is replaced by the level itself, which makes its comparison true. With Min 5
    // and no Max, level 7 gives 5 <= 7 and 7 <= 7 and passes, while level 4 fails on 5 <= 4.
    return Min.ValueOr(level) <= level && level <= Max.ValueOr(level);
}

void PlayerLevelRequirement::ForceComplete(PlayerModel& player) const {
    // Min is inclusive, so reaching exactly that level is enough for the lower bound. With only
    // Max set, nothing changes.
    if (Min) player.ProgressState->SetCurrentPlayerLevel(*Min);
}

} // namespace GameLogic
