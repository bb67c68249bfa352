/*
 * Lists the entries of the shared config and adds the game's own steps to its loading and
 * validation. Import goes through the entry list, `OnLoaded` adds what is derived from the loaded
 * entries, and `Validate` has the events check themselves against the config. The last two call
 * the template's version first, so the steps here build on what it has done.
 */
#include "logic/config/shared_game_config.h"

#include "logic/board/chains/codex_info.h"
#include "logic/board/chains/merge_chain_definition.h"
#include "logic/board/items/item_definition.h"
#include "logic/board/timed_merge_board.h"
#include "logic/config/game_feature_setting.h"
#include "logic/config/shared_globals.h"
#include "logic/config/social_authentication.h"
#include "logic/config/suggested_version.h"
#include "logic/events/board_events/board_event_info.h"
#include "logic/events/board_events/event_task_info.h"
#include "logic/events/boards/board_info.h"
#include "logic/events/event_currency_info.h"
#include "logic/events/garage_cleanup/garage_cleanup_board_info.h"
#include "logic/events/garage_cleanup/garage_cleanup_event_info.h"
#include "logic/events/garage_cleanup/garage_cleanup_pattern_info.h"
#include "logic/events/garage_cleanup/garage_cleanup_reward_info.h"
#include "logic/events/levels/event_level_info.h"
#include "logic/events/levels/event_levels.h"
#include "logic/events/shop_events/event_offer_info.h"
#include "logic/events/shop_events/shop_event_info.h"
#include "logic/player/daily_tasks/daily_task_definition.h"
#include "logic/player/decorations/decoration_info.h"
#include "logic/player/decorations/map_character_event.h"
#include "logic/player/hotspots/hotspot_definition.h"
#include "logic/player/hotspots/hotspot_id.h"
#include "logic/player/hotspots/hotspot_utilities.h"
#include "logic/player/progress/player_level_data.h"
#include "logic/player/properties/player_segment_info.h"
#include "logic/player/story/dialog_item_info.h"
#include "logic/player/story/slide_show.h"
#include "logic/player/story/story_element_info.h"
#include "logic/player/story/video.h"
#include "logic/shop/dynamic_purchase_definition.h"
#include "logic/shop/in_app_product_info.h"
#include "logic/shop/items/shop_item_info.h"
#include "logic/shop/offers/quillory_offer_group_info.h"
#include "logic/shop/offers/quillory_offer_info.h"
#include "logic/shop/rotating/rotating_offer_definition.h"
#include "sdk/config/game_config_table.h"
#include "sdk/config/import/game_config_importer.h"

namespace GameLogic {

// An entry goes by its member's name unless `.EntryName` gives another, and the build must use
// that same name: `EventLevelSets` fills the member `LevelSets`. Import and the build's post-load
// steps both walk this list, so a library that is not listed is reached by neither.
VANT_GAME_CONFIG(SharedGameConfig,
    Entry(Languages),
    Entry(DynamicPurchaseProducts),
    Entry(InAppProducts, .RequireArchiveEntry = false),
    Entry(TimedMergeBoards),
    Entry(SocialAuthentication),
    Entry(GameFeatures),
    Entry(VersionCheck),
    Entry(SocialAuthenticationRewards),
    Entry(PlayerSegments, .RequireArchiveEntry = false),
    Entry(EventCurrencies),
    Entry(Decorations),
    Entry(EventLevels),
    Entry(LevelSets, .EntryName = "EventLevelSets"),
    Entry(EventTasks),
    Entry(EventOffers),
    Entry(Boards),
    Entry(BoardEvents),
    Entry(ShopEvents),
    Entry(PlayerLevels),
    Entry(HotspotDefinitions),
    Entry(StoryElements, .EntryName = "StoryDefinitions"),
    Entry(DialogItems),
    Entry(SharedGlobals),
    Entry(InventorySettings),
    Entry(Offers, .RequireArchiveEntry = false),
    Entry(OfferGroups, .RequireArchiveEntry = false),
    Entry(ShopItems),
    Entry(Items),
    Entry(MergeChains),
    Entry(RotatingOffers),
    Entry(DailyTasks),
    Entry(CodexDiscoveryRewards),
    Entry(CodexCategories),
    Entry(MapCharacterEvents),
    Entry(Videos),
    Entry(SlideShows),
    Entry(GarageCleanupEvents),
    Entry(GarageCleanupBoardRows),
    Entry(GarageCleanupPatternSets),
    Entry(GarageCleanupPatternRows),
    Entry(GarageCleanupRewards));

// The template's version is not called, so this loop is the whole import. It includes entries such
// as `Languages` and `PlayerSegments`.
void SharedGameConfig::ImportEntries(const GameConfigImporter& importer) {
    // The game cannot run without the entries that the SDK would let an archive leave out.
    for (const GameConfigEntryInfo& entry : ConfigType().Entries()) importer.ImportInto(*this, entry);
}

void SharedGameConfig::OnLoaded() {
    SharedGameConfigTemplate::OnLoaded();
    // Computed from the loaded config and not an entry itself, so it has to be made anew on each
    // load, after the hotspots are in.
    HotspotLockingParents = HotspotUtilities::ComputeLockingParents(*this);
    // Stored players still name this event by its first id.
    BoardEvents.RegisterAlias(EventId::FromString("HalloweenEvent2021"), EventId::FromString("HalloweenEvent"));
}

// The events are the same two libraries that the build checks with row origins. Here no row is
// known, so a failure carries only what the event itself reports. Levels, level sets, offers and
// tasks get no call of their own in this method.
void SharedGameConfig::Validate() const {
    SharedGameConfigTemplate::Validate();
    for (const ShopEventInfo& event : ShopEvents.Values()) event.Validate(*this);
    for (const BoardEventInfo& event : BoardEvents.Values()) event.Validate(*this);
}

} // namespace GameLogic
