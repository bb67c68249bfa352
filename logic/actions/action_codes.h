// The type code of each of the game's actions, named after the action without its leading `Try` or `TryTo`. The server
// and stored players know actions by these numbers: one never changes, and is never given to another action.
#pragma once

#include <cstdint>

namespace GameLogic {
namespace QuilloryActionCodes {

// The structs in this header are only scopes for constants, written as
// `QuilloryActionCodes::Basic::MergeBoardMove`; none holds data. A static constexpr member is
// implicitly inline, so it needs no definition in a source file. The compiler accepts two
// constants with the same value, so a new number has to be compared by hand with all five structs,
// their reserved numbers included.
struct Basic {
    // The codes named after the merge board are split between two structs: this one and its
    // neighbours are here, while `MergeBoardMerge` and the two after it are in `Multi`, from
    // 10900.
    static constexpr int32_t MergeBoardMove = 11000;
    static constexpr int32_t MergeBoardSwap = 11001;
    // Only a leading `Try` or `TryTo` is dropped from a name. Here it follows `Director`, so it
    // stays, as it does in the next two.
    static constexpr int32_t DirectorTryToPauseMergeBoard = 11002;
    static constexpr int32_t DirectorTryToUnpauseMergeBoard = 11003;
    static constexpr int32_t DirectorTryMakeReadyForActivation = 11004;
    static constexpr int32_t MakeHotspotVisible = 11006;
    // The numbers leap from 11006 to 11013. A gap does not show that a number is free, because one
    // that an action has had may not go to another.
    static constexpr int32_t StartChestOpen = 11013;
    static constexpr int32_t ProgressStateClearUndoSellItem = 11014;
    static constexpr int32_t GameSettingsSetSoundEffectsOn = 11017;
    static constexpr int32_t GameSettingsSetMusicOn = 11018;
    static constexpr int32_t GameSettingsSetMasterNotificationsOn = 11019;
    static constexpr int32_t GameSettingsSetBlacklistedNotificationCategories = 11020;
    static constexpr int32_t ProgressStateSetDirectorEventGroupCompleted = 11021;
    static constexpr int32_t ReportCurrentTutorialStep = 11022;
    static constexpr int32_t ProgressStateUpdateStoredAnimationState = 11023;
    static constexpr int32_t ProgressStateUpdateStoredEngineAnimationState = 11024;
    // The leap from 11024 to 11032 takes in 11025 and 11028, which are listed as reserved at the
    // end of this struct. Look there before filling a gap.
    static constexpr int32_t MergeBoardSink = 11032;
    static constexpr int32_t MergeBoardConsumeIn = 11033;
    static constexpr int32_t SetShopOfferLastOpened = 11034;
    static constexpr int32_t CollectSocialAuthenticationReward = 11035;
    static constexpr int32_t SelectDecorationForSlot = 11036;
    static constexpr int32_t ClaimBoardEventLevelReward = 11037;
    static constexpr int32_t ClaimShopEventLevelReward = 11038;
    static constexpr int32_t SurveySubmit = 11039;
    static constexpr int32_t SurveyReady = 11040;
    static constexpr int32_t UpdateBoardEventLastSeenState = 11041;
    static constexpr int32_t UpdateShopEventLastSeenState = 11042;
    static constexpr int32_t SetGameEventSeenState = 11043;
    static constexpr int32_t PlayerIdAcceptToSv2 = 11044;
    static constexpr int32_t PlayerPreparePurchaseGameEventExtension = 11048;
    static constexpr int32_t BoardEventPhaseNoted = 11049;
    static constexpr int32_t ResolveShopEvent = 11050;
    static constexpr int32_t ResolveBoardEvent = 11051;
    static constexpr int32_t SkipBoardEventExtension = 11052;
    static constexpr int32_t InvokeScriptedEvents = 11053;
    static constexpr int32_t Traits12SurveyStarted = 11054;
    static constexpr int32_t VideoPlaybackFinished = 11055;
    static constexpr int32_t SlideShowPlaybackFinished = 11056;
    static constexpr int32_t DialoguePlaybackFinished = 11057;
    static constexpr int32_t GarageCleanupEventVisited = 11058;
    // The highest number in this struct. The next one up that this header names is 20000, in
    // `Debug`.
    static constexpr int32_t RunStartupActions = 11059;

    // Reserved.
    static constexpr int32_t SetLastCalendarChangeDate = 11025;
    // Listed apart from the ascending run above, in which 11028 would otherwise look like an
    // unused number.
    static constexpr int32_t SetPlayerLtvInEur = 11028;
};

// These codes fall into separate blocks, 1201 to 1304 and 10900 to 10940, and `Debug`'s 1900 and
// the guild numbers lie between them. A code's struct can therefore not be told from a lower and
// an upper limit: 1900 is above 1201 and below 10940, yet it is no `Multi` code.
struct Multi {
    static constexpr int32_t PlayerPreparePurchaseSoftCurrencyVantOffer = 1203;
    static constexpr int32_t PlayerOfferImpressionDiscovered = 1204;
    static constexpr int32_t StartGarageCleanupLevelAction = 1301;
    static constexpr int32_t FillGarageCleanupBoardSlotAction = 1302;
    static constexpr int32_t BuyNextGarageCleanupLevelAction = 1303;
    static constexpr int32_t ClaimGarageCleanupSpawnerItemAction = 1304;
    static constexpr int32_t MergeBoardMerge = 10900;
    static constexpr int32_t MergeBoardProcessActivationForCoordinate = 10901;
    static constexpr int32_t MergeBoardProcessChestClickForCoordinate = 10902;
    static constexpr int32_t SetActiveMergeBoard = 10903;
    static constexpr int32_t MovePocketItemToBoard = 10905;
    static constexpr int32_t DoPlayerLevelUp = 10906;
    static constexpr int32_t FastOpenChest = 10907;
    static constexpr int32_t MasterFunctionsCollectItemFromBoard = 10908;
    static constexpr int32_t MasterFunctionsSellItemFromBoard = 10909;
    static constexpr int32_t MasterFunctionsUndoSellItem = 10910;
    static constexpr int32_t MasterFunctionsSpeedUpItemOnBoard = 10911;
    static constexpr int32_t MasterFunctionsBuyWithToyCurrency = 10912;
    static constexpr int32_t MasterFunctionsMoveItemFromBoardToInventory = 10913;
    static constexpr int32_t MasterFunctionsMoveItemFromInventoryToBoard = 10914;
    static constexpr int32_t MasterFunctionsBuyExtraInventorySlot = 10915;
    static constexpr int32_t MasterFunctionsBuyEnergy = 10916;
    static constexpr int32_t RollShopItems = 10917;
    static constexpr int32_t ProcessBubbleClick = 10920;
    static constexpr int32_t ProcessUnlockItem = 10921;
    static constexpr int32_t CompleteHotspot = 10922;
    static constexpr int32_t StartNewEventBoard = 10930;
    static constexpr int32_t SetCurrentEventBoardToCollection = 10931;
    static constexpr int32_t EndCurrentEventBoard = 10932;
    static constexpr int32_t StartNewDailyTasks = 10933;
    static constexpr int32_t InputWantedDailyTaskItem = 10934;
    static constexpr int32_t ClaimTotalCompletionDailyTaskReward = 10935;
    static constexpr int32_t ForceResetRotatingOffer = 10936;
    static constexpr int32_t PlayerPurchaseEventShopOffer = 10937;
    static constexpr int32_t CompleteCurrentEventTask = 10938;
    static constexpr int32_t ClaimItemDiscoveryReward = 10939;
    static constexpr int32_t ClaimItemDiscoveryCompletionReward = 10940;

    // Reserved.
    static constexpr int32_t PreparePurchaseOfShopOffer = 1201;
    // With this one, 1201 to 1204 are all taken, although the list above starts at 1203.
    static constexpr int32_t ClearLingeringOffers = 1202;
};

// These codes do not form one range either: 1900 stands apart from 20000 to 20039, and `Server`
// follows with 20202 to 20205. A test such as `code >= 20000` would miss 1900 and take in the four
// server codes.
struct Debug {
    static constexpr int32_t PlayerForceSyncFailure = 1900;
    // Some names differ from one in another struct only by the word `Debug`, but the codes are
    // distinct: `MakeHotspotVisible` is 11006 and this is 20000. Both are plain `int32_t`, so the
    // compiler does not notice when one is used for the other.
    static constexpr int32_t MakeHotspotVisibleDebug = 20000;
    static constexpr int32_t SkipGameTimeDebug = 20001;
    static constexpr int32_t AddItemToBoardDebug = 20002;
    static constexpr int32_t RemoveItemFromBoardDebug = 20003;
    static constexpr int32_t ForceCompleteCompleteHotspotDebug = 20004;
    static constexpr int32_t AddCurrencyDebug = 20005;
    static constexpr int32_t ResetBoardDebug = 20006;
    static constexpr int32_t AddDebugPlayerMails = 20007;
    static constexpr int32_t RestoreGarageBoardFromExisting = 20008;
    static constexpr int32_t AddDebugRemoveResources = 20009;
    static constexpr int32_t ReduceEventTimeLeft = 20010;
    static constexpr int32_t ActivateItem = 20011;
    static constexpr int32_t RemoveAllCurrencyDebug = 20012;
    static constexpr int32_t AddCurrentEventProgress = 20013;
    // This name and many others here lack the word `Debug`, so only the struct tells that they
    // belong to this group.
    static constexpr int32_t StartBoardEvent = 20015;
    static constexpr int32_t StartShopEvent = 20016;
    static constexpr int32_t DebugCompleteCurrentEventTask = 20017;
    static constexpr int32_t DebugReachTargetBoardEventLevel = 20018;
    static constexpr int32_t DebugReachTargetShopEventLevel = 20019;
    static constexpr int32_t DebugPlayerPurchaseEventShopOffer = 20020;
    static constexpr int32_t DebugPlayerExpireShopOffer = 20021;
    static constexpr int32_t EndBoardEvent = 20022;
    static constexpr int32_t EndShopEvent = 20023;
    static constexpr int32_t AddAllHalloweenDecorations = 20024;
    static constexpr int32_t AddSurveyMailAction = 20025;
    static constexpr int32_t AddEventPoints = 20026;
    static constexpr int32_t ChangePlayerLevelTo = 20027;
    static constexpr int32_t AddChestsToPocket = 20028;
    static constexpr int32_t AddNeededHalloweenTaskItemsToBoard = 20029;
    // The run steps over 20030, which is reserved below.
    static constexpr int32_t CompleteCurrentAvailableGameEventTasks = 20031;
    static constexpr int32_t ReplaceItemsOnBoard = 20032;
    static constexpr int32_t ForceCompleteGameFeatureUnlocks = 20033;
    static constexpr int32_t DiscoverAllItems = 20034;
    static constexpr int32_t UndiscoverAllItems = 20035;
    static constexpr int32_t DeclaimItemDiscoveryRewards = 20036;
    static constexpr int32_t FillRandomGarageCleanupBoardSlot = 20037;
    static constexpr int32_t ClearGarageCleanupBoard = 20038;
    static constexpr int32_t ResetGarageCleanupLevel = 20039;

    // Reserved.
    static constexpr int32_t TryExtendShopEventAndHintedBoard = 20030;
};

struct Server {
    // The block starts well above `Debug`, whose highest number is 20039; no constant here has a
    // number from 20040 to 20201.
    static constexpr int32_t SocialMediaRewardAction = 20202;
    static constexpr int32_t SurveyRewardAction = 20203;
    static constexpr int32_t ForceEndPlayerStoryEventAction = 20204;
    static constexpr int32_t Traits12CompletionRewardAction = 20205;
};

} // namespace QuilloryActionCodes

/// Reserved for guilds; no action has one of these.
struct ActionCodes {
    // These stand outside `QuilloryActionCodes`, so they are written
    // `ActionCodes::GuildPokeMember`. Their numbers, 2100 and 2202 to 2209, lie between `Debug`'s
    // 1900 and `Multi`'s 10900 and so meet none of those above.
    static constexpr int32_t GuildPokeMember = 2100;
    static constexpr int32_t GuildSellPokesFinalizingPlayerAction = 2202;
    static constexpr int32_t GuildSellPokesFinalizingGuildAction = 2203;
    static constexpr int32_t GuildBuyVanityInitiatingPlayerAction = 2204;
    static constexpr int32_t GuildBuyVanityCancelingPlayerAction = 2205;
    static constexpr int32_t GuildBuyVanityFinalizingGuildAction = 2206;
    static constexpr int32_t GuildClaimVanityRankRewardInitiatingPlayerAction = 2207;
    static constexpr int32_t GuildClaimVanityRankRewardFinalizingPlayerAction = 2208;
    static constexpr int32_t GuildClaimVanityRankRewardFinalizingGuildAction = 2209;
};

} // namespace GameLogic
