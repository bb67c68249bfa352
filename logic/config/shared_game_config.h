// The config that client and server share: every library that the rules read, imported from one archive. Keys and items
// are only declared here: include the header of each item that you use.
#pragma once

#include "logic/board/merge_board_id.h"
#include "sdk/config/shared_game_config_base.h"

namespace Vantor {
// Naming the underlying type lets the enum serve as a key here without its values. The definition
// must use the same type, or the two declarations conflict.
enum class AuthenticationPlatform : int32_t;
}

namespace GameLogic {

enum class GameFeatureId : int32_t;
enum class IAPTags : int32_t;
enum class ShopItemId : int32_t;
enum class VersionCheckId : int32_t;
// These names are incomplete types here, so an inline function in this header cannot read a member
// of one; such code belongs in a source file that includes the type's own header.
struct BoardEventInfo;
struct BoardInfo;
struct CodexCategoryId;
struct CodexCategoryInfo;
struct CodexDiscoveryRewardId;
struct CodexDiscoveryRewardInfo;
struct DailyTaskDefinition;
struct DailyTaskId;
struct DecorationId;
struct DecorationInfo;
struct DialogItemId;
struct DialogItemInfo;
struct DynamicPurchaseDefinition;
struct EventCurrencyId;
struct EventCurrencyInfo;
struct EventId;
struct EventLevelId;
struct EventLevelInfo;
struct EventLevelSetId;
struct EventLevels;
struct EventOfferId;
struct EventOfferInfo;
struct EventTaskId;
struct EventTaskInfo;
struct GameFeatureSetting;
struct GarageCleanupBoardRowId;
struct GarageCleanupBoardRowInfo;
struct GarageCleanupEventId;
struct GarageCleanupEventInfo;
struct GarageCleanupPatternRowId;
struct GarageCleanupPatternRowInfo;
struct GarageCleanupPatternSetId;
struct GarageCleanupPatternSetInfo;
struct GarageCleanupRewardId;
struct GarageCleanupRewardInfo;
struct HotspotDefinition;
struct InAppProductInfo;
struct InventorySettings;
struct MapCharacterEventDefinition;
struct MapCharacterEventId;
struct MergeChainId;
struct PlayerLevelData;
struct PlayerSegmentInfo;
struct QuilloryOfferGroupInfo;
struct QuilloryOfferInfo;
struct RotatingOfferGroupDefinition;
struct RotatingOfferGroupId;
struct SharedGlobals;
struct ShopEventInfo;
struct ShopItemInfo;
struct SlideShow;
struct SlideShowId;
struct SocialAuthenticationConfig;
struct SocialAuthenticationReward;
struct StoryDefinitionId;
struct StoryElementInfo;
struct SuggestedVersion;
struct TimedMergeBoard;
struct Video;
struct VideoId;

// The product, segment and offer types are handed to the base as template arguments.
// `InAppProducts` and `Languages`, which the lookups read, are inherited rather than declared
// below.
class SharedGameConfig final
    : public SharedGameConfigTemplate<InAppProductInfo, PlayerSegmentInfo, QuilloryOfferInfo, QuilloryOfferGroupInfo> {
public:
    VANT_DECLARE_GAME_CONFIG(SharedGameConfig);

    /// English. Throws for a config without it.
    const LanguageInfo& DefaultLanguage() const override;

    /// The chains that the codex shows, in config order.
    std::vector<Ptr<const MergeChainDefinition>> GetCodexMergeChains() const;
    // Narrows the list of `GetCodexMergeChains`, so the config order stays. A category that no
    // chain names gives an empty list.
    std::vector<Ptr<const MergeChainDefinition>> GetMergeChainsInCategory(const CodexCategoryId& category) const;

    /// Null for `None` and for an unknown type.
    const ItemDefinition* LookupItem(ItemType type) const;
    /// The first chain that contains the type, or null.
    const MergeChainDefinition* LookupChain(ItemType type) const;
    /// Null when no product has the tag; throws when several do.
    const InAppProductInfo* LookupProductInfo(IAPTags tag) const;

    // Shares its key type with `ShopItems`, so one id can be looked up in both. The types alone do
    // not promise that an id of one library is present in the other.
    GameConfigLibrary<ShopItemId, DynamicPurchaseDefinition> DynamicPurchaseProducts;
    GameConfigLibrary<MergeBoardId, TimedMergeBoard> TimedMergeBoards;
    // Says whether signing in with a platform is enabled; the reward is a separate entry under the
    // same key in `SocialAuthenticationRewards`.
    GameConfigLibrary<AuthenticationPlatform, SocialAuthenticationConfig> SocialAuthentication;
    GameConfigLibrary<GameFeatureId, GameFeatureSetting> GameFeatures;
    GameConfigLibrary<VersionCheckId, SuggestedVersion> VersionCheck;
    GameConfigLibrary<AuthenticationPlatform, SocialAuthenticationReward> SocialAuthenticationRewards;
    GameConfigLibrary<EventCurrencyId, EventCurrencyInfo> EventCurrencies;
    GameConfigLibrary<DecorationId, DecorationInfo> Decorations;
    GameConfigLibrary<EventLevelId, EventLevelInfo> EventLevels;
    // The namespace is needed: inside the class, `EventLevels` already names the library declared
    // just before.
    GameConfigLibrary<EventLevelSetId, GameLogic::EventLevels> LevelSets;
    GameConfigLibrary<EventTaskId, EventTaskInfo> EventTasks;
    GameConfigLibrary<EventOfferId, EventOfferInfo> EventOffers;
    GameConfigLibrary<MergeBoardId, BoardInfo> Boards;
    GameConfigLibrary<EventId, BoardEventInfo> BoardEvents;
    GameConfigLibrary<EventId, ShopEventInfo> ShopEvents;
    GameConfigLibrary<int32_t, PlayerLevelData> PlayerLevels;
    GameConfigLibrary<HotspotId, HotspotDefinition> HotspotDefinitions;
    GameConfigLibrary<StoryDefinitionId, StoryElementInfo> StoryElements;
    GameConfigLibrary<DialogItemId, DialogItemInfo> DialogItems;
    // One structure instead of a keyed library. The type is qualified because the field bears the
    // same name, and within a class a name may not change its meaning.
    GameConfigStructure<GameLogic::SharedGlobals> SharedGlobals;
    GameConfigStructure<GameLogic::InventorySettings> InventorySettings;
    GameConfigLibrary<ShopItemId, ShopItemInfo> ShopItems;
    GameConfigLibrary<ItemType, ItemDefinition> Items;
    // The order of the entries counts: when two chains contain the same type, `LookupChain`
    // returns the earlier one, and the codex lists follow the same order.
    GameConfigLibrary<MergeChainId, MergeChainDefinition> MergeChains;
    GameConfigLibrary<RotatingOfferGroupId, RotatingOfferGroupDefinition> RotatingOffers;
    GameConfigLibrary<DailyTaskId, DailyTaskDefinition> DailyTasks;
    GameConfigLibrary<CodexDiscoveryRewardId, CodexDiscoveryRewardInfo> CodexDiscoveryRewards;
    GameConfigLibrary<CodexCategoryId, CodexCategoryInfo> CodexCategories;
    GameConfigLibrary<MapCharacterEventId, MapCharacterEventDefinition> MapCharacterEvents;
    GameConfigLibrary<VideoId, Video> Videos;
    GameConfigLibrary<SlideShowId, SlideShow> SlideShows;
    // The garage cleanup data is split into libraries with an id type each, so the type of a key
    // shows which library it belongs to.
    GameConfigLibrary<GarageCleanupEventId, GarageCleanupEventInfo> GarageCleanupEvents;
    GameConfigLibrary<GarageCleanupBoardRowId, GarageCleanupBoardRowInfo> GarageCleanupBoardRows;
    GameConfigLibrary<GarageCleanupPatternSetId, GarageCleanupPatternSetInfo> GarageCleanupPatternSets;
    GameConfigLibrary<GarageCleanupPatternRowId, GarageCleanupPatternRowInfo> GarageCleanupPatternRows;
    GameConfigLibrary<GarageCleanupRewardId, GarageCleanupRewardInfo> GarageCleanupRewards;

    /// Derived when the config is loaded; read it through `HotspotUtilities::FindLockingParents`.
    OrderedDictionary<HotspotId, std::vector<HotspotId>> HotspotLockingParents;

protected:
    // Protected, so code that holds a `SharedGameConfig` cannot start the import or the later
    // steps through it.
    void ImportEntries(const GameConfigImporter& importer) override;
    void OnLoaded() override;
    // Being const, the check can refuse a config but cannot fill in or mend an entry through this
    // object.
    void Validate() const override;
};

} // namespace GameLogic
