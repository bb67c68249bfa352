// The seasonal rows of the story's table: for each event's decorations, the scene in which a new one is put into its
// slot; for the items of a running board event, a story element the first time one shows; and for boosters and
// unlimited energy, a hint with a tap the first time one shows. The first director adds them behind the fixed rows.
#include "client/map/decorations/decoration_controller.h"
#include "client/story/director/story_table.h"
#include "logic/board/behaviours/activation.h"
#include "logic/board/behaviours/bubble.h"
#include "logic/board/behaviours/chest.h"
#include "logic/board/behaviours/portal.h"
#include "logic/board/behaviours/sink.h"
#include "logic/board/behaviours/spawning.h"
#include "logic/board/behaviours/time_container.h"
#include "logic/board/chains/merge_chain_definition.h"
#include "logic/board/items/item_definition.h"
#include "logic/board/items/merge_item.h"
#include "logic/config/shared_game_config.h"
#include "logic/events/board_events/board_event_model.h"
#include "logic/events/board_events/event_task_info.h"
#include "logic/player/daily_tasks/daily_task_status.h"
#include "logic/player/hotspots/hotspot_definition.h"
#include "logic/player/player_extensions.h"
#include "logic/player/player_model.h"
#include "logic/player/progress/progress_state.h"
#include "logic/player/requirements/requirements.h"
#include "sdk/core/logging/clog.h"

namespace Client {

using namespace GameLogic;
using namespace StoryTable;

namespace {

using Decorations = std::vector<DirectorEventGroups::DecorationTriple>;
using Items = std::vector<DirectorEventGroups::ItemTriple>;
using Bonuses = std::vector<DirectorEventGroups::BonusTriple>;

/// Waits after the dialogue has been completed, so that the decoration's appearance can be seen.
constexpr float DecorationEndDelay = 0.5f;

// The list is a function-local static: it is built on the first call, once even if threads race
// for it, and lives until the program ends. So the reference returned here and the pointers that
// IsDecorationScene takes stay valid. Each row gives the group, the story element whose dialogue
// plays, and the decoration that must be owned. The rows are added to the table in this order.
const Decorations& XMasDefinitions() {
    static const Decorations list{
        {DCGroupId::XMas2021Decoration01, "XMas2021Decoration01", "Christmas2021_Decoration_01"},
        {DCGroupId::XMas2021Decoration02, "XMas2021Decoration02", "Christmas2021_Decoration_02"},
        {DCGroupId::XMas2021Decoration03, "XMas2021Decoration03", "Christmas2021_Decoration_03"},
        {DCGroupId::XMas2021Decoration04, "XMas2021Decoration04", "Christmas2021_Decoration_04"},
        {DCGroupId::XMas2021Decoration05, "XMas2021Decoration05", "Christmas2021_Decoration_05"},
        {DCGroupId::XMas2021Decoration06, "XMas2021Decoration06", "Christmas2021_Decoration_06"},
        {DCGroupId::XMas2021Decoration07, "XMas2021Decoration07", "Christmas2021_Decoration_07"},
        {DCGroupId::XMas2021Decoration08, "XMas2021Decoration08", "Christmas2021_Decoration_08"},
        {DCGroupId::XMas2021Decoration09, "XMas2021Decoration09", "Christmas2021_Decoration_09"},
        {DCGroupId::XMas2021Decoration10, "XMas2021Decoration10", "Christmas2021_Decoration_10"},
        {DCGroupId::XMas2021Decoration11, "XMas2021Decoration11", "Christmas2021_Decoration_11"},
        {DCGroupId::XMas2021Decoration12, "XMas2021Decoration12", "Christmas2021_Decoration_12"},
        {DCGroupId::XMas2021Decoration13, "XMas2021Decoration13", "Christmas2021_Decoration_13"},
        {DCGroupId::XMas2021Decoration14, "XMas2021Decoration14", "Christmas2021_Decoration_14"},
        {DCGroupId::XMas2021Decoration15, "XMas2021Decoration15", "Christmas2021_Decoration_15"},
    };
    return list;
}

// The numbers 03 and 11 have no row, so the groups cannot be produced by counting from 01 to 15.
// Owning a decoration without a row starts no scene from this list.
const Decorations& ValentineDefinitions() {
    static const Decorations list{
        {DCGroupId::Valentine2022Decoration01, "Valentine2022Decoration01", "ValentinesDay2022_Decoration_01"},
        {DCGroupId::Valentine2022Decoration02, "Valentine2022Decoration02", "ValentinesDay2022_Decoration_02"},
        {DCGroupId::Valentine2022Decoration04, "Valentine2022Decoration04", "ValentinesDay2022_Decoration_04"},
        {DCGroupId::Valentine2022Decoration05, "Valentine2022Decoration05", "ValentinesDay2022_Decoration_05"},
        {DCGroupId::Valentine2022Decoration06, "Valentine2022Decoration06", "ValentinesDay2022_Decoration_06"},
        {DCGroupId::Valentine2022Decoration07, "Valentine2022Decoration07", "ValentinesDay2022_Decoration_07"},
        {DCGroupId::Valentine2022Decoration08, "Valentine2022Decoration08", "ValentinesDay2022_Decoration_08"},
        {DCGroupId::Valentine2022Decoration09, "Valentine2022Decoration09", "ValentinesDay2022_Decoration_09"},
        {DCGroupId::Valentine2022Decoration10, "Valentine2022Decoration10", "ValentinesDay2022_Decoration_10"},
        {DCGroupId::Valentine2022Decoration12, "Valentine2022Decoration12", "ValentinesDay2022_Decoration_12"},
        {DCGroupId::Valentine2022Decoration13, "Valentine2022Decoration13", "ValentinesDay2022_Decoration_13"},
        {DCGroupId::Valentine2022Decoration14, "Valentine2022Decoration14", "ValentinesDay2022_Decoration_14"},
        {DCGroupId::Valentine2022Decoration15, "Valentine2022Decoration15", "ValentinesDay2022_Decoration_15"},
    };
    return list;
}

// Only number 11 is left out here, unlike the Valentine list, which also lacks 03. The three names
// in a row are matched by hand, since the group's name says StPatrick2022 and the decoration's
// says StPatricksDay2022.
const Decorations& StPatricksDefinitions() {
    static const Decorations list{
        {DCGroupId::StPatrick2022Decoration01, "StPatrick2022Decoration01", "StPatricksDay2022_Decoration_01"},
        {DCGroupId::StPatrick2022Decoration02, "StPatrick2022Decoration02", "StPatricksDay2022_Decoration_02"},
        {DCGroupId::StPatrick2022Decoration03, "StPatrick2022Decoration03", "StPatricksDay2022_Decoration_03"},
        {DCGroupId::StPatrick2022Decoration04, "StPatrick2022Decoration04", "StPatricksDay2022_Decoration_04"},
        {DCGroupId::StPatrick2022Decoration05, "StPatrick2022Decoration05", "StPatricksDay2022_Decoration_05"},
        {DCGroupId::StPatrick2022Decoration06, "StPatrick2022Decoration06", "StPatricksDay2022_Decoration_06"},
        {DCGroupId::StPatrick2022Decoration07, "StPatrick2022Decoration07", "StPatricksDay2022_Decoration_07"},
        {DCGroupId::StPatrick2022Decoration08, "StPatrick2022Decoration08", "StPatricksDay2022_Decoration_08"},
        {DCGroupId::StPatrick2022Decoration09, "StPatrick2022Decoration09", "StPatricksDay2022_Decoration_09"},
        {DCGroupId::StPatrick2022Decoration10, "StPatrick2022Decoration10", "StPatricksDay2022_Decoration_10"},
        {DCGroupId::StPatrick2022Decoration12, "StPatrick2022Decoration12", "StPatricksDay2022_Decoration_12"},
        {DCGroupId::StPatrick2022Decoration13, "StPatrick2022Decoration13", "StPatricksDay2022_Decoration_13"},
        {DCGroupId::StPatrick2022Decoration14, "StPatrick2022Decoration14", "StPatricksDay2022_Decoration_14"},
        {DCGroupId::StPatrick2022Decoration15, "StPatrick2022Decoration15", "StPatricksDay2022_Decoration_15"},
    };
    return list;
}

// Each row ties a group to one exact item kind and to the story element played when that kind
// shows on the board. Another level of the same chain does not set it off, because the kind is
// compared as a whole. The event to which the rows belong is not in the list;
// InitializeStPatrickDecorationGroups supplies its id.
const Items& StPatricksItems() {
    static const Items list{
        {DCGroupId::StPatrick2022Bagpipes, ItemType::StPatricksInstruments_06, "StPatrick2022Bagpipes"},
        {DCGroupId::StPatrick2022Necklace, ItemType::StPatricksJewelry_06, "StPatrick2022Necklace"},
        {DCGroupId::StPatrick2022ShepherdHimself, ItemType::StPatricksShepard_05, "StPatrick2022ShepherdHimself"},
        {DCGroupId::StPatrick2022Potatoes, ItemType::StPatricksStew_05, "StPatrick2022Potatoes"},
    };
    return list;
}

// The numbers of group and decoration differ here and not by a fixed step: group 01 goes with
// decoration 14, but group 02 with 16 and group 10 with 24. Decoration 15 has no row. Neither
// number can therefore be worked out from the other, and a row must be changed as a whole.
const Decorations& SunquillDefinitions() {
    static const Decorations list{
        {DCGroupId::Sunquill2022Decoration01, "Sunquill2022Decoration01", "SunquillFestival2022_Decoration_14"},
        {DCGroupId::Sunquill2022Decoration02, "Sunquill2022Decoration02", "SunquillFestival2022_Decoration_16"},
        {DCGroupId::Sunquill2022Decoration03, "Sunquill2022Decoration03", "SunquillFestival2022_Decoration_17"},
        {DCGroupId::Sunquill2022Decoration04, "Sunquill2022Decoration04", "SunquillFestival2022_Decoration_18"},
        {DCGroupId::Sunquill2022Decoration05, "Sunquill2022Decoration05", "SunquillFestival2022_Decoration_19"},
        {DCGroupId::Sunquill2022Decoration06, "Sunquill2022Decoration06", "SunquillFestival2022_Decoration_20"},
        {DCGroupId::Sunquill2022Decoration07, "Sunquill2022Decoration07", "SunquillFestival2022_Decoration_21"},
        {DCGroupId::Sunquill2022Decoration08, "Sunquill2022Decoration08", "SunquillFestival2022_Decoration_22"},
        {DCGroupId::Sunquill2022Decoration09, "Sunquill2022Decoration09", "SunquillFestival2022_Decoration_23"},
        {DCGroupId::Sunquill2022Decoration10, "Sunquill2022Decoration10", "SunquillFestival2022_Decoration_24"},
    };
    return list;
}

// These rows are added under the event id SunquillEvent2022, so they start only while that event
// is active, whereas the decorations above ask only for ownership.
const Items& SunquillItems() {
    static const Items list{
        {DCGroupId::Sunquill2022SunquillBucket, ItemType::Sunquill_05, "Sunquill2022SunquillBucket"},
        {DCGroupId::Sunquill2022Scarecrow, ItemType::SunquillScarecrow_06, "Sunquill2022Scarecrow"},
        {DCGroupId::Sunquill2022IceCreamSundae, ItemType::SunquillIceCream_05, "Sunquill2022IceCreamSundae"},
        {DCGroupId::Sunquill2022Chiffon, ItemType::SunquillPie_05, "Sunquill2022Chiffon"},
    };
    return list;
}

// Its story element is named otherwise than its group.
const Decorations& SpringDecorations() {
    // The second name is the one that is played and that IsDecorationScene compares. It answers
    // true for SpringEventDecoration07 and false for the group's name SpringEvent2022Decoration07.
    static const Decorations list{
        {DCGroupId::SpringEvent2022Decoration07, "SpringEventDecoration07", "Spring2022_Decoration_07"},
    };
    return list;
}

// In this order, and the easter eggs' group shows the sixth of its chain.
const Items& SpringItems() {
    static const Items list{
        {DCGroupId::SpringEvent2022SpringClothes2, ItemType::SpringClothes_02, "SpringEvent2022SpringClothes2"},
        {DCGroupId::SpringEvent2022SpringFlowers4, ItemType::SpringFlowers_04, "SpringEvent2022SpringFlowers4"},
        {DCGroupId::SpringEvent2022SpringEasterEggs7, ItemType::SpringEasterEggs_06,
         "SpringEvent2022SpringEasterEggs7"},
        {DCGroupId::SpringEvent2022SpringPicnicFood4, ItemType::SpringPicnicFood_04,
         "SpringEvent2022SpringPicnicFood4"},
        {DCGroupId::SpringEvent2022SpringCherryBlossomFlower5, ItemType::SpringCherryBlossomFlower_05,
         "SpringEvent2022SpringCherryBlossomFlower5"},
        {DCGroupId::SpringEvent2022SpringCherryBlossomTree7, ItemType::SpringCherryBlossomTree_07,
         "SpringEvent2022SpringCherryBlossomTree7"},
    };
    return list;
}

// As in the Valentine list, 03 and 11 have no row. The story element has the same name as the
// group, while the decoration has its own spelling with underscores, which
// DecorationId::FromString receives as it stands.
const Decorations& FourthOfJulyDecorations() {
    static const Decorations list{
        {DCGroupId::FourthOfJuly2022Decoration01, "FourthOfJuly2022Decoration01", "FourthOfJuly2022_Decoration_01"},
        {DCGroupId::FourthOfJuly2022Decoration02, "FourthOfJuly2022Decoration02", "FourthOfJuly2022_Decoration_02"},
        {DCGroupId::FourthOfJuly2022Decoration04, "FourthOfJuly2022Decoration04", "FourthOfJuly2022_Decoration_04"},
        {DCGroupId::FourthOfJuly2022Decoration05, "FourthOfJuly2022Decoration05", "FourthOfJuly2022_Decoration_05"},
        {DCGroupId::FourthOfJuly2022Decoration06, "FourthOfJuly2022Decoration06", "FourthOfJuly2022_Decoration_06"},
        {DCGroupId::FourthOfJuly2022Decoration07, "FourthOfJuly2022Decoration07", "FourthOfJuly2022_Decoration_07"},
        {DCGroupId::FourthOfJuly2022Decoration08, "FourthOfJuly2022Decoration08", "FourthOfJuly2022_Decoration_08"},
        {DCGroupId::FourthOfJuly2022Decoration09, "FourthOfJuly2022Decoration09", "FourthOfJuly2022_Decoration_09"},
        {DCGroupId::FourthOfJuly2022Decoration10, "FourthOfJuly2022Decoration10", "FourthOfJuly2022_Decoration_10"},
        {DCGroupId::FourthOfJuly2022Decoration12, "FourthOfJuly2022Decoration12", "FourthOfJuly2022_Decoration_12"},
        {DCGroupId::FourthOfJuly2022Decoration13, "FourthOfJuly2022Decoration13", "FourthOfJuly2022_Decoration_13"},
        {DCGroupId::FourthOfJuly2022Decoration14, "FourthOfJuly2022Decoration14", "FourthOfJuly2022_Decoration_14"},
        {DCGroupId::FourthOfJuly2022Decoration15, "FourthOfJuly2022Decoration15", "FourthOfJuly2022_Decoration_15"},
    };
    return list;
}

// The story elements here keep the underscore of their group names, as in FourthOfJuly2022_Bat,
// and are passed to the dialogue unchanged.
const Items& FourthOfJulyItems() {
    static const Items list{
        {DCGroupId::FourthOfJuly2022_Dispenser, ItemType::FourthOfJulyCreamSoda_06, "FourthOfJuly2022_Dispenser"},
        {DCGroupId::FourthOfJuly2022_Bat, ItemType::FourthOfJulyBaseBall_07, "FourthOfJuly2022_Bat"},
        {DCGroupId::FourthOfJuly2022_FireworksMax, ItemType::FourthOfJulyFireworks_10, "FourthOfJuly2022_FireworksMax"},
        {DCGroupId::FourthOfJuly2022_GrilledSteak, ItemType::FourthOfJulyGrillFoodCooked_06,
         "FourthOfJuly2022_GrilledSteak"},
    };
    return list;
}

// The kinds are listed in the order in which the hand prefers them.
const Bonuses& BonusItems() {
    // Each row puts several kinds under one group, so they share one hint and one completion.
    // FirstShown takes them from left to right: with a middle and a small unlimited energy on the
    // board, the hand goes to the middle one. UsesLeft adds up all kinds of the row, so using any
    // of them can end the hint.
    static const Bonuses list{
        {DCGroupId::BlackCard,
         {ItemType::LevelUpBoosterBlackCard_01, ItemType::EventLevelUpBoosterBlackCard_01},
         "BonusBlackCard"},
        {DCGroupId::BlueCard,
         {ItemType::LevelUpBoosterBlueCard_01, ItemType::EventLevelUpBoosterBlueCard_01},
         "BonusBlueCard"},
        {DCGroupId::Scissors,
         {ItemType::LevelDownBoosterScissors_01, ItemType::EventLevelDownBoosterScissors_01},
         "BonusScissors"},
        {DCGroupId::UnlimitedEnergy,
         {ItemType::InfiniteEnergyBig_01, ItemType::InfiniteEnergyMid_01, ItemType::InfiniteEnergySmall_01,
          ItemType::EventInfiniteEnergy_01},
         "BonusUnlimitedEnergy"},
    };
    return list;
}

/// The first of the kinds that shows on the board, or none.
std::optional<ItemType> FirstShown(Ctx c, const std::vector<ItemType>& kinds) {
    // The order of the list decides, not the place on the board: a kind further down the list is
    // returned only if none before it shows. An empty list gives none.
    for (const ItemType kind : kinds)
        if (Has(c, kind)) return kind;
    return std::nullopt;
}

// Builds a group with a single event. The group asks whether the decoration is owned, and the
// event then waits until no board is shown, because its scene changes the map. A decoration gained
// while the player is on a board thus gets its scene after the board is left. The event ends with
// its dialogue, plus DecorationEndDelay; at 0.5 seconds that is above the runner's ShortestDelay
// of 0.1, so it is really waited for.
std::unique_ptr<DirectorEventGroup> DecorationGroup(const DirectorEventGroups::DecorationTriple& triple) {
    // Both names are turned into ids once, when the group is built. The callbacks capture the ids
    // by value, so they do not depend on the triple, which is only borrowed for this call.
    const StoryDefinitionId story = StoryDefinitionId::FromString(triple.StoryElement);
    const DecorationId decoration = DecorationId::FromString(triple.Decoration);
    return std::make_unique<DirectorEventGroup>(
        true, [decoration](Ctx c) { return c.Player().ProgressState->DoesOwnDecoration(decoration); }, Never, 0.0f,
        0.0f,
        std::vector<DirectorEvent>{DirectorEvent(
            true, [](Ctx c) { return !BoardShown(c); }, DialogueCompleted,
            [story, decoration](Ctx c) {
                // The slot is looked up before anything else happens. If there is none, the scene
                // stops here with a warning, and the menus, the dialogue and the map are left as
                // they were.
                int slot = 0;
                if (!c.Decorations().TryGetDecorationSlot(decoration, slot))
                    return Vantor::CLog::Warning("Failed to find slot for [decoration={0}]", decoration.ToString());

                // Popups are closed before the dialogue starts. The dialogue gets a delay of 0
                // where the item hints use DialogStartDelay, so that the line and the decoration's
                // appearance begin together.
                c.Menus().ForceCloseAllPopups();
                PlayDialogue(c, story.ToString(), 0);
                // The lookup's slot number is one higher than the index that these two calls take:
                // a slot of 3 becomes index 2. Both calls must use the same shifted value, or the
                // appearance would play in one place and the decoration be set in another.
                c.Decorations().ChangeDecorationForSlot(slot - 1, decoration).Animate("Appear");
                c.Decorations().SetDecorationInSlot(slot - 1, decoration);
            },
            Nothing, 0, DecorationEndDelay)});
}

// The work is split over two conditions. The group asks only whether the event runs, and its one
// event then waits for a shown board with the item on it, which may come much later. The end
// condition is Always, so the event does not wait for its dialogue to be completed, unlike the
// decoration scenes and the bonus hints.
std::unique_ptr<DirectorEventGroup> EventItemGroup(EventId eventId, const DirectorEventGroups::ItemTriple& triple) {
    const ItemType item = triple.Item;
    const std::string story = triple.StoryElement;
    return Group(
        [eventId](Ctx c) {
            // Both must hold: an active event does not start the group while the GameEvents
            // feature is off for this player. The state is read from the player at each call, so
            // nothing is fixed when the table is built.
            return c.Player().BoardEvents->IsActive(eventId, c.Player()) &&
                   PlayerExtensions::FeatureEnabled(c.Player(), GameFeatureId::GameEvents);
        },
        Never,
        {Ending([item](Ctx c) { return BoardShown(c) && Has(c, item); }, Always,
                [story](Ctx c) { PlayDialogue(c, story, DirectorEventGroups::DialogStartDelay); })});
}

/// Whether an item of the kind makes or holds items: a producer of either kind, a chest, a sink, a portal or a time
/// container.
bool MakesOrHoldsItems(const ItemDefinition& item) {
    return item.SpawnFeatures->Spawnable() || item.ActivationFeatures->Activable() || item.ChestFeatures->IsChest ||
           item.SinkFeatures->IsSink || item.PortalFeatures->IsPortal || item.TimeContainer->StoresTime;
}

/// Whether any level of the chain makes or holds items: its lower levels grow into what yields a task's items.
bool IsProducerChain(const MergeChainDefinition& chain) {
    // Empty entries of the chain are skipped. One level is enough: if only the third of five
    // levels is a producer, the first two count as part of a producer chain as well, and
    // ScissorsTarget spares them.
    return std::ranges::any_of(chain.Items(),
                               [](const Ptr<const ItemDefinition>& item) { return item && MakesOrHoldsItems(*item); });
}

// A template, because goals and event tasks each bring their own list of requirements. Only the
// kind is compared, not the amount, so a requirement counts even if the player already holds
// enough of the item. An empty list gives false.
template <typename Requirements>
bool AsksFor(const Requirements& requirements, ItemType type) {
    return std::ranges::any_of(requirements, [type](const auto& requirement) {
        // The list mixes several types of requirement. The cast gives null for those that do not
        // ask for an item, and they are passed over. Taking the address of the dereferenced entry
        // turns whatever handle the list holds into the plain pointer that the cast needs.
        const auto* forItem = dynamic_cast<const PlayerItemRequirement*>(&*requirement);
        return forItem && forItem->Item().ConfigKey == type;
    });
}

/// Whether a task that the player is shown asks for the kind: a goal on the map, a daily task or a running event's
/// task.
bool IsWantedByShownTask(const PlayerModel& player, ItemType type) {
    for (const HotspotId id : player.ProgressState->GetVisibleHotspots()) {
        // A visible goal whose id has no definition in the config is skipped, and the search goes
        // on with the others.
        const HotspotDefinition* hotspot = player.Config().HotspotDefinitions.TryGetValue(id);
        if (hotspot && AsksFor(hotspot->Requirements.OrEmpty(), type)) return true;
    }
    // This source already gives a list of item kinds, so no requirements have to be searched; the
    // count serves as a test for containment.
    if (std::ranges::count(player.DailyTaskStatus->GetWantedItems(), type) > 0) return true;
    for (const BoardEventModel* event : player.BoardEvents->GetActiveStates(player)) {
        for (const auto& task : event->Info()->EventTasks.OrEmpty()) {
            // The event's info lists all its tasks, while the model says which are available now.
            // An item that only a task not yet available asks for is not wanted here, so the
            // scissors may still take it.
            const bool isAvailable = std::ranges::count(event->AvailableTaskIds.OrEmpty(), task->EventTaskId) > 0;
            if (isAvailable && AsksFor(task->Requirements.OrEmpty(), type)) return true;
        }
    }
    return false;
}

/// Where scissors make the pair that their hint speaks of: the first item that they can take down a level whose half
/// finds a twin on the board to merge with, else the first that they can take down at all. Either way it is an item
/// that the player would rather keep whole: no kind of producer or chest, nor anything that a shown task asks for. On
/// a full board they take nothing down, which needs a free cell for the second half.
std::optional<ItemType> ScissorsTarget(Ctx c, ItemType scissors) {
    const MergeBoard& board = CurrentBoard(c);
    // Asked before the items are gathered, since no target on a full board would be of use.
    // BonusItemGroup then gets none and points at the scissors with a tap instead of a drag.
    if (!board.HasEmptySpace()) return std::nullopt;
    const PlayerModel& player = c.Player();
    const BoardSize size = board.BoardDimensions();
    // The items are gathered row by row, which settles what "first" means below: an item at x 5, y
    // 0 comes before one at x 0, y 1. The twin test runs over the same list, so the board is read
    // only once.
    std::vector<Vantor::Shared<MergeItem>> items;
    for (int32_t y = 0; y < size.Height; ++y)
        for (int32_t x = 0; x < size.Width; ++x)
            if (Vantor::Shared<MergeItem> item = board.GetItemAtPosition({x, y})) items.push_back(std::move(item));

    // A twin merges with the half: shown whole or in a cobweb, and outside a bubble.
    const auto hasTwin = [&items](ItemType type) {
        // The item being cut cannot pass as its own twin, because the half is one level lower and
        // thus of another kind. The test is wider than the one for the target: a locked item may
        // receive the half, but only a visible one can be cut.
        return std::ranges::any_of(items, [type](const Vantor::Shared<MergeItem>& item) {
            return item->ItemType() == type && (item->IsItemVisible() || item->IsItemLocked()) &&
                   !item->Bubble().IsInsideBubble();
        });
    };
    // Holds the fallback: the first item that can be cut but whose half has no twin. It is
    // returned only after the whole list has been searched in vain for one with a twin.
    std::optional<ItemType> first;
    for (const Vantor::Shared<MergeItem>& item : items) {
        if (item->ItemType() == scissors || !item->IsItemVisible() || item->Bubble().IsInsideBubble()) continue;
        const Vantor::Ptr<const MergeChainDefinition> chain = item->MergeChain();
        // Without a chain the index is -1, so the test for less than 1 below fails the item before
        // the chain is dereferenced. That test must stay in front. It also rejects index 0, the
        // lowest level, which has nothing below it; index 1 is the lowest that can be cut. The
        // search through the shown tasks, the widest one, comes last.
        const int32_t index = chain ? chain->GetItemIndex(item->ItemType()) : -1;
        if (index < 1 || index >= chain->Length() || IsProducerChain(*chain) || MakesOrHoldsItems(item->Definition()) ||
            IsWantedByShownTask(player, item->ItemType()))
            continue;
        // A twin beats an earlier place. Suppose the first item is at index 3 and nothing on the
        // board matches index 2, while a later item is at index 5 and its index 4 lies on the
        // board: the later one is returned at once, although the first already fills the fallback.
        if (hasTwin(chain->GetItem(index - 1))) return item->ItemType();
        if (!first) first = item->ItemType();
    }
    // Still none if every item was skipped, and the caller then falls back to the tap.
    return first;
}

/// The uses left in the board's items of these kinds: an item with charges counts each, another counts once.
int64_t UsesLeft(Ctx c, const std::vector<ItemType>& kinds) {
    // Needs a current board, which is why the end check in BonusItemGroup asks HasBoard first.
    const MergeBoard& board = CurrentBoard(c);
    const BoardSize size = board.BoardDimensions();
    int64_t uses = 0;
    for (int32_t y = 0; y < size.Height; ++y) {
        for (int32_t x = 0; x < size.Width; ++x) {
            const Vantor::Shared<MergeItem> item = board.GetItemAtPosition({x, y});
            // Empty cells are skipped before the kind is read. Only the kind is asked, not whether
            // the item is visible, so the sum can include items that the hand could not point at.
            if (!item || std::ranges::find(kinds, item->ItemType()) == kinds.end()) continue;
            // With one item that has 3 charges left and one of the same kinds without charges, the
            // sum is 3 + 1 = 4. Using a single charge brings it to 3, so a use shows even when the
            // item itself stays on the board.
            uses += item->IsItemSupportingCharges() ? item->RemainingCharges() : 1;
        }
    }
    return uses;
}

// The hint's start and its end check share one counter. It lies behind a shared pointer because
// the callbacks are copied into the event: with a plain captured number, the end check would keep
// its own copy and never see what the start wrote.
std::unique_ptr<DirectorEventGroup> BonusItemGroup(const DirectorEventGroups::BonusTriple& triple) {
    const std::vector<ItemType> kinds = triple.Items;
    const std::string story = triple.StoryElement;
    // Only the scissors are dragged onto another item; the other groups always get the tap.
    const bool scissors = triple.Group == DCGroupId::Scissors;
    // The hint ends when it is tapped away or once the item that it speaks of has been used.
    const auto usesAtStart = std::make_shared<int64_t>(0);
    // Without a board the uses cannot be counted, and only the tap ends it.
    const auto ended = [kinds, usesAtStart](Ctx c) {
        // The comparison is strict: with 2 uses at the start, the hint stays at 2 and ends at 1.
        // Uses gained meanwhile raise the sum and do not end it. HasBoard must come first, since
        // counting needs a board.
        return DialogueCompleted(c) || (HasBoard(c) && UsesLeft(c, kinds) < *usesAtStart);
    };
    // The group's start does not ask whether a board is shown; its event waits for one.
    return Group(
        [kinds](Ctx c) { return FirstShown(c, kinds).has_value(); }, Never,
        {Ending([kinds](Ctx c) { return BoardShown(c) && FirstShown(c, kinds); }, ended,
                [kinds, story, scissors, usesAtStart](Ctx c) {
                    *usesAtStart = UsesLeft(c, kinds);
                    // The uses are counted above before the line and the hand appear, so that a
                    // use made in answer to the hint falls below the stored number.
                    PlayDialogue(c, story, DirectorEventGroups::DialogStartDelay);
                    // Asked again here, because the start condition only said that some kind shows
                    // and not which. If none does, the line plays without a hand.
                    const std::optional<ItemType> shown = FirstShown(c, kinds);
                    if (!shown) return;
                    // The scissors' hint names where they go: the hand drags them there.
                    if (const std::optional<ItemType> target = scissors ? ScissorsTarget(c, *shown) : std::nullopt)
                        c.Tutorial().StartDragging(*shown, ItemVisibility::Visible, *target, ItemVisibility::Visible,
                                                   1);
                    else
                        c.Tutorial().StartTapAtItem(*shown, ItemVisibility::Visible, 1);
                },
                [story](Ctx c) {
                    // Which of the two hands was started is not remembered, so both are stopped.
                    StopTapAtItem(c);
                    StopDrag(c);
                    // Ended by the item's use, the line goes with the hand.
                    c.Dialogues().EndIfPlaying(story);
                })});
}

} // namespace

// The flag belongs to the caller's season and is both read and set here, so a second call adds no
// rows twice.
void DirectorEventGroups::InitializeDecorationGroups(const std::vector<DecorationTriple>& definitions,
                                                     bool& initialized) {
    if (initialized) return;

    for (const DecorationTriple& triple : definitions) Add(triple.Group, DecorationGroup(triple));
    // Set only after the last row has been added. For seasons with items it also closes
    // InitializeEventItemGroups, which reads the same flag.
    initialized = true;
}

// Takes the flag by value and can only read it. It must therefore run before
// InitializeDecorationGroups for the same season: in the other order the flag would already be
// true and the items would be left out of the table.
void DirectorEventGroups::InitializeEventItemGroups(const char* eventId, const std::vector<ItemTriple>& items,
                                                    bool initialized) {
    // Sets no flag: the decorations that follow set the event's.
    if (initialized) return;

    for (const ItemTriple& triple : items) Add(triple.Group, EventItemGroup(EventId::FromString(eventId), triple));
}

// Works like the decorations' version, with a single flag for all the bonus rows.
void DirectorEventGroups::InitializeItemGroups(const std::vector<BonusTriple>& items, bool& initialized) {
    if (initialized) return;

    for (const BonusTriple& triple : items) Add(triple.Group, BonusItemGroup(triple));
    initialized = true;
}

// Compares the whole name, with case, against the second name of each decoration row. Item and
// bonus story elements such as StPatrick2022Potatoes give false. The lists are read directly, so
// the answer does not depend on which seasons have been initialized. A new season's decoration
// list must be added here too, or its scenes will not be recognised.
bool DirectorEventGroups::IsDecorationScene(std::string_view storyElement) {
    for (const Decorations* list : {&XMasDefinitions(), &ValentineDefinitions(), &StPatricksDefinitions(),
                                    &SpringDecorations(), &SunquillDefinitions(), &FourthOfJulyDecorations()})
        for (const DecorationTriple& triple : *list)
            if (storyElement == triple.StoryElement) return true;
    return false;
}

void DirectorEventGroups::InitializeXMasDecorationGroups() {
    InitializeDecorationGroups(XMasDefinitions(), _xMasInitialized);
}

void DirectorEventGroups::InitializeValentineDecorationGroups() {
    InitializeDecorationGroups(ValentineDefinitions(), _valentineInitialized);
}

// Adds the items first and the decorations second, both under one flag; the second call sets it.
void DirectorEventGroups::InitializeStPatrickDecorationGroups() {
    InitializeEventItemGroups("StPatrickShopEvent", StPatricksItems(), _stPatricksInitialized);
    InitializeDecorationGroups(StPatricksDefinitions(), _stPatricksInitialized);
}

// Guards itself, so the items can be passed a plain false. The flag is set by the decorations'
// call, which must stay last.
void DirectorEventGroups::InitializeSpringEventGroups() {
    if (_springEventInitialized) return;

    InitializeEventItemGroups("SpringEvent2022", SpringItems(), false);
    InitializeDecorationGroups(SpringDecorations(), _springEventInitialized);
}

void DirectorEventGroups::InitializeBonusItemGroups() {
    InitializeItemGroups(BonusItems(), _bonusItemsInitialized);
}

// Despite its name it also adds the event's items, ahead of the decorations, because the
// decorations' call sets the flag that the items' call reads.
void DirectorEventGroups::InitializeSunquillDecorationGroups() {
    InitializeEventItemGroups("SunquillEvent2022", SunquillItems(), _sunquillInitialized);
    InitializeDecorationGroups(SunquillDefinitions(), _sunquillInitialized);
}

// The same order as for Sunquill applies. The event id must match the running event's, since
// EventItemGroup asks whether exactly that event is active.
void DirectorEventGroups::InitializeFourthOfJulyDecorationGroups() {
    InitializeEventItemGroups("FourthOfJulyEvent2022", FourthOfJulyItems(), _fourthOfJulyInitialized);
    InitializeDecorationGroups(FourthOfJulyDecorations(), _fourthOfJulyInitialized);
}

} // namespace Client
