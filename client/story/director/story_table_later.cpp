// The story after the tutorial: hints for the next hotspots, the first chest, the story's scenes on the map, the
// rating prompt, the codex and the entries of the seasonal events' boards. They follow the opening in the table.
#include <algorithm>
#include <vector>

#include "client/app/time/timer.h"
#include "client/story/director/story_table.h"
#include "client/story/story_links.h"
#include "logic/actions/operations/level_operations.h"
#include "logic/board/behaviours/bubble.h"
#include "logic/board/items/merge_item.h"
#include "logic/config/game_feature_setting.h"
#include "logic/config/shared_game_config.h"
#include "logic/events/board_events/board_event_model.h"
#include "logic/player/player_extensions.h"
#include "logic/player/player_model.h"
#include "logic/player/progress/progress_state.h"
#include "logic/player/wallet/wallet.h"

namespace Client::StoryTable {

using namespace GameLogic;
using AccountFromStory::PlayerHasClosedRating;
using HudFromStory::PlayerLevelPopupTag;
using TasksFromStory::MergeGoalsPopupTag;

namespace {

using Activation = DirectorEventGroups::DirectorActivationEventId;

static_assert(static_cast<int32_t>(ItemType::BrownChest_01) == 1320);
static_assert(static_cast<int32_t>(HotspotId::DrivewayGateRemoveLongGrass) == 200);
static_assert(static_cast<int32_t>(HotspotId::DrivewayGateClearVellmoorSign) == 203);

constexpr const char* FirstChestPrompt = "StartOpeningTheFirstChest";
/// Names the pocket while the hand points at it, until what it holds is out on the board.
constexpr const char* PocketLesson = "FirstChestInThePocket";
/// Says why the hand points at the level in the top bar: Olvyn's bubble on the house view, and a lesson's line in the
/// banner on a board, where she is not in sight.
constexpr const char* LevelLine = "DialogText_Olvyn_HighlightCanLevelUp";
constexpr const char* LevelLesson = "HighlightCanLevelUp";

bool MergeGoalsOpen(Ctx c) {
    return MenuIs(c, MergeGoalsPopupTag());
}

void ResetBubble(Ctx c) {
    c.MapCharacters().ResetSpeechBubbleText();
}

/// Olvyn's hint for the next hotspot, once it has opened; gone when the merge goals open or the hotspot is done. The
/// goals of the gate open together and may be done in any order: a hint is given only while its hotspot is open, and
/// one whose hotspot is done already says nothing and takes no other hint away.
std::unique_ptr<DirectorEventGroup> NextHotspotHint(DCGroupId after, DirectorCheck start, HotspotId hinted,
                                                    const char* textId) {
    const auto given = std::make_shared<bool>(false);
    return Group([after](Ctx) { return Completed(after); }, Never,
                 {Ending([start = std::move(start),
                          hinted](Ctx c) { return start(c) && (HotspotVisible(c, hinted) || HotspotDone(c, hinted)); },
                         [hinted](Ctx c) { return MergeGoalsOpen(c) || HotspotDone(c, hinted); },
                         [textId, hinted, given](Ctx c) {
                             *given = !HotspotDone(c, hinted);
                             if (*given) Bubble(c, textId, DirectorEventGroups::SpeechBubbleStartDelayLong);
                         },
                         [given](Ctx c) {
                             if (std::exchange(*given, false)) ResetBubble(c);
                         })});
}

/// A scene of the story, played once its hotspot has been completed.
std::unique_ptr<DirectorEventGroup> StoryScene(HotspotId hotspot, const char* dialogue) {
    return Group([](Ctx) { return Completed(DCGroupId::DrivewayGateClearedVellmoorSign); }, Never,
                 {Ending(HotspotCompleted(hotspot), Always,
                         [dialogue](Ctx c) { PlayDialogue(c, dialogue, DirectorEventGroups::DialogStartDelay); })});
}

bool GameEventsUnlocked(Ctx c) {
    const GameFeatureSetting* setting = c.Player().Config().GameFeatures.TryGetValue(GameFeatureId::GameEvents);
    return setting && setting->IsFeatureUnlocked(c.Player());
}

/// A lesson whose hand points at the items of a board, and whose end reads what lies on the view's board. The view
/// holds another board once the player has gone on to one, and none once the board last shown is gone (an event's board
/// after its end); neither holds what the lesson shows: there its end is not judged, and the lesson waits, with its
/// hand and its line, for its own board, unless that board is gone for good. Its line is a lesson's (`Lesson`), which
/// comes back with the hand there, and after any line that came over it.
class OnItsBoard {
public:
    /// Notes the board as the lesson begins.
    DirectorAction Begins(DirectorAction afterStart) const {
        return [board = _board, afterStart = std::move(afterStart)](Ctx c) {
            *board = HasBoard(c) ? std::optional(CurrentBoard(c).GetBoardIdentifier()) : std::nullopt;
            afterStart(c);
        };
    }
    DirectorCheck Ends(DirectorCheck end) const {
        return [board = _board, end = std::move(end)](Ctx c) {
            if (!*board || (HasBoard(c) && CurrentBoard(c).GetBoardIdentifier() == **board)) return end(c);
            const Vantor::Ptr<MergeBoard> own = c.Player().TryGetMergeBoard(**board);
            return !own || own->HasEnded();
        };
    }
    /// Whether the view shows the board that the lesson began on.
    bool Shown(Ctx c) const {
        return *_board && BoardShown(c) && HasBoard(c) && CurrentBoard(c).GetBoardIdentifier() == **_board;
    }

private:
    std::shared_ptr<std::optional<MergeBoardId>> _board = std::make_shared<std::optional<MergeBoardId>>();
};

/// The door, stair or portal of a seasonal board: a hint and a tap at its entry, and a second scene at its exit.
std::unique_ptr<DirectorEventGroup> EventEntry(DirectorCheck start, ItemType entry, const char* entryDialogue,
                                               ItemType exit, const char* exitDialogue) {
    const OnItsBoard lesson;
    return Group(
        std::move(start), Never,
        {DirectorEvent(
             false, [entry](Ctx c) { return BoardShown(c) && Has(c, entry); },
             lesson.Ends([entry](Ctx c) { return !Has(c, entry); }), lesson.Begins([entry, entryDialogue](Ctx c) {
                 Lesson(c, entryDialogue);
                 c.Tutorial().StartTapAtItem(entry, ItemVisibility::Visible, 1);
             }),
             [entryDialogue](Ctx c) {
                 StopTapAtItem(c);
                 EndLesson(c, entryDialogue);
             }),
         Ending([exit](Ctx c) { return BoardShown(c) && Has(c, exit); }, DialogueCompleted,
                [exitDialogue](Ctx c) { PlayDialogue(c, exitDialogue, DirectorEventGroups::DialogStartDelay); })});
}

DirectorCheck ShopEventStartedOnce(const char* eventId, bool askConfigSetting) {
    return [eventId, askConfigSetting](Ctx c) {
        if (!c.Player().ProgressState->HasStartedEventAtLeastOnce(eventId)) return false;
        return askConfigSetting ? GameEventsUnlocked(c)
                                : PlayerExtensions::FeatureEnabled(c.Player(), GameFeatureId::GameEvents);
    };
}

void AddTheLevelHint(DirectorEventGroups& table) {
    const auto canLevelUpAtOne = [](Ctx c) {
        return MasterFunctions::CanPlayerLevelUp(c.Player()) && PlayerLevel(c) == 1;
    };
    // The board that the hand was shown over, if any. The hand comes with its line wherever it is shown: the bubble
    // is the house view's, the banner a board's. It starts anew as a board comes or goes, with the line of where it
    // is, so that it never stands on a board with its line left on the house view.
    const auto shownOver = std::make_shared<std::optional<MergeBoardId>>();
    const auto boardInView = [](Ctx c) {
        return BoardShown(c) && HasBoard(c) ? std::optional(CurrentBoard(c).GetBoardIdentifier()) : std::nullopt;
    };
    table.Add(
        DCGroupId::HighlightCanLevelUp,
        Group(Always, [](Ctx c) { return PlayerLevel(c) > 1; },
              {Recurring([canLevelUpAtOne](Ctx c) { return canLevelUpAtOne(c) && !c.Menus().HasMenuOpen(); },
                         [=](Ctx c) { return c.Menus().HasMenuOpen() || boardInView(c) != *shownOver; },
                         [=](Ctx c) {
                             *shownOver = boardInView(c);
                             c.Tutorial().StartTapAtWorldPosition(c.TopBarLevelPosition(), 0.5f);
                             if (*shownOver)
                                 Lesson(c, LevelLesson);
                             else
                                 SayHandLine(c, LevelLine);
                         },
                         [=](Ctx c) {
                             StopUITap(c);
                             if (*shownOver)
                                 EndLesson(c, LevelLesson);
                             else
                                 EndHandLine(c, LevelLine);
                         }),
               // The tap at the popup's Collect goes while another popup covers it, as a reward's information, and
               // comes back with the level's popup.
               Recurring([canLevelUpAtOne](Ctx c) { return canLevelUpAtOne(c) && MenuIs(c, PlayerLevelPopupTag()); },
                         [](Ctx c) { return !MenuIs(c, PlayerLevelPopupTag()) || PlayerLevel(c) > 1; },
                         [](Ctx c) { c.Tutorial().StartTapAtUIPosition(0, -230, 0.5f); }, StopUITap)}));
}

void AddTheDrivewayGate(DirectorEventGroups& table) {
    table.Add(DCGroupId::DrivewayGateRemoveLongGrass,
              Group([](Ctx) { return Completed(DCGroupId::KestinAppearsFirstTime); }, Never,
                    {Ending(
                        [](Ctx c) {
                            return MergeGoalsOpen(c) &&
                                   c.Menus().GetCurrentlyShownHotspotId() == HotspotId::DrivewayGateRemoveLongGrass;
                        },
                        [](Ctx c) { return !MergeGoalsOpen(c); },
                        [](Ctx c) {
                            if (c.Hotspots().HotspotCanBeCompleted(HotspotId::DrivewayGateRemoveLongGrass)) return;
                            Bubble(c, "DialogText_Olvyn_DrivewayGateRemoveLongGrass",
                                   DirectorEventGroups::SpeechBubbleStartDelayLong);
                        },
                        ResetBubble)}));
    table.Add(DCGroupId::DrivewayGateRemoveFallenTree,
              NextHotspotHint(
                  DCGroupId::KestinAppearsFirstTime,
                  [](Ctx c) { return HotspotDone(c, HotspotId::DrivewayGateRemoveLongGrass); },
                  HotspotId::DrivewayGateRemoveFallenTree, "DialogText_Olvyn_DrivewayGateRemoveFallenTree"));
    table.Add(
        DCGroupId::DrivewayGateRemoveFallenTreeTimeSkip,
        Group([](Ctx) { return Completed(DCGroupId::KestinAppearsFirstTime); }, Never,
              {Ending([](Ctx c) { return HotspotDone(c, HotspotId::DrivewayGateRemoveLongGrass); }, Always, Nothing,
                      [](Ctx c) {
                          DirectorEventGroups::MakeActivableItemReadyForActivation(
                              c.Executor(), Activation::SecondToolBarrelActivation);
                      })}));
    table.Add(DCGroupId::DrivewayGateRemoveGroundDirt,
              NextHotspotHint(
                  DCGroupId::KestinAppearsFirstTime,
                  [](Ctx c) { return HotspotDone(c, HotspotId::DrivewayGateRemoveFallenTree); },
                  HotspotId::DrivewayGateRemoveGroundDirt, "DialogText_Olvyn_DrivewayGateRemoveGroundDirt"));
    // Only at level 2 exactly.
    table.Add(DCGroupId::DrivewayGateClearVellmoorSign,
              NextHotspotHint(
                  DCGroupId::KestinAppearsFirstTime,
                  [](Ctx c) { return HotspotDone(c, HotspotId::DrivewayGateRemoveGroundDirt) && PlayerLevel(c) == 2; },
                  HotspotId::DrivewayGateClearVellmoorSign, "DialogText_Olvyn_DrivewayGateClearVellmoorSign"));
}

void AddTheFirstChest(DirectorEventGroups& table) {
    const auto pocketItem = [](Ctx c) { return c.Player().Wallet->GetFirstItemInPocket(MergeBoardId::Garage); };
    const auto chestOnGarage = [](Ctx c) {
        return c.Player().GarageMergeBoard->HasAtLeastOneVisibleItem(ItemType::BrownChest_01, false);
    };
    const auto chestOpening = [](Ctx c) {
        return c.Player().GarageMergeBoard->IsOpeningChest(Timer::StrictLogicTime());
    };
    const auto chestSelected = [](Ctx c) { return c.Boards().GetSelectedItemType() == ItemType::BrownChest_01; };
    // The banner speaks of the chest until it opens, and no longer.
    const auto endPromptOnceOpening = [=](Ctx c) {
        if (chestOpening(c)) c.Dialogues().EndIfPlaying(FirstChestPrompt);
    };
    const auto stopTapAtItem = [=](Ctx c) {
        StopTapAtItem(c);
        endPromptOnceOpening(c);
    };
    const auto resetAndStop = [=](Ctx c) {
        c.Tutorial().ResetTutorialHand();
        StopUITap(c);
        endPromptOnceOpening(c);
    };
    // A line that speaks of something else, as the inventory's shelf that the same visit to the board unfolds.
    const auto otherLineUp = [](Ctx c) {
        return c.Dialogues().IsDialogueUpOrDue() && !c.Dialogues().IsUpOrDue(PocketLesson);
    };
    // At the item bar's button that opens the chest, which the banner names, and never at the banner.
    const auto tapAtChestButton = [](Ctx c) {
        c.Tutorial().StartTapAtUIElement(TutorialUIElement::TopChestButton, 0, -20, 0.5f);
        c.Tutorial().ResetTutorialHand();
    };
    table.Add(
        DCGroupId::StartOpeningTheFirstChest,
        Group([](Ctx) { return Completed(DCGroupId::KestinAppearsFirstTime); }, chestOpening,
              // The hand at the pocket comes with the line that names the pocket: both wait while another line is
              // up, and go while one comes, to come back once it is closed.
              {Recurring(
                   [=](Ctx c) {
                       return BoardShown(c) && pocketItem(c) != ItemType::None && !chestOnGarage(c) && !otherLineUp(c);
                   },
                   [=](Ctx c) {
                       return !BoardShown(c) || chestOnGarage(c) || pocketItem(c) == ItemType::None || otherLineUp(c);
                   },
                   [](Ctx c) {
                       Lesson(c, PocketLesson);
                       c.Tutorial().StartTapAtWorldPosition(c.Navigation().GetPocketButtonPosition(), 0.5f);
                   },
                   [](Ctx c) {
                       StopUITap(c);
                       EndLesson(c, PocketLesson);
                   }),
               Recurring([=](Ctx c) { return BoardShown(c) && chestOnGarage(c) && !chestSelected(c); },
                         [=](Ctx c) { return !BoardShown(c) || chestSelected(c); },
                         [](Ctx c) {
                             PlayDialogue(c, FirstChestPrompt, 0);
                             c.Tutorial().StartTapAtItem(ItemType::BrownChest_01, ItemVisibility::Visible, 1);
                         },
                         stopTapAtItem),
               Recurring(
                   [=](Ctx c) {
                       return BoardShown(c) && chestOnGarage(c) && chestSelected(c) && c.Dialogues().IsDialogueShown();
                   },
                   [=](Ctx c) {
                       return !BoardShown(c) || !c.Dialogues().IsDialogueShown() || !chestSelected(c) ||
                              chestOpening(c);
                   },
                   tapAtChestButton, resetAndStop),
               Recurring(
                   [=](Ctx c) {
                       return BoardShown(c) && chestOnGarage(c) && chestSelected(c) && !c.Dialogues().IsDialogueShown();
                   },
                   [=](Ctx c) { return !BoardShown(c) || !chestSelected(c) || chestOpening(c); }, tapAtChestButton,
                   resetAndStop)}));
}

void AddTheDriveway(DirectorEventGroups& table) {
    table.Add(DCGroupId::DrivewayGateClearedVellmoorSign,
              Group([](Ctx) { return Completed(DCGroupId::DrivewayGateRemoveGroundDirt); }, Never,
                    // The scene is seen once it has been played to its end, also when the merge goals are not opened
                    // before the game is left: it never plays again.
                    {Ending([](Ctx c) { return HotspotDone(c, HotspotId::DrivewayGateClearVellmoorSign); },
                            [](Ctx c) { return MergeGoalsOpen(c) || DialogueCompleted(c); },
                            [](Ctx c) {
                                PlayDialogue(c, "DrivewayGateClearedVellmoorSign",
                                             DirectorEventGroups::DialogStartDelay);
                            })}));
    table.Add(DCGroupId::DrivewayRemoveLeaves2,
              NextHotspotHint(
                  DCGroupId::DrivewayGateClearedVellmoorSign,
                  [](Ctx c) { return HotspotDone(c, HotspotId::DrivewayRemoveGrass); },
                  HotspotId::DrivewayRemoveLeaves2, "DialogText_Olvyn_DrivewayRemoveLeaves2"));
    table.Add(DCGroupId::DrivewayStatueRemoveWoodClutter,
              NextHotspotHint(
                  DCGroupId::DrivewayGateClearedVellmoorSign,
                  [](Ctx c) { return HotspotDone(c, HotspotId::DrivewayRemoveLeaves2); },
                  HotspotId::DrivewayStatueRemoveWoodClutter, "DialogText_Olvyn_DrivewayStatueRemoveWoodClutter"));
    table.Add(DCGroupId::DrivewayStatueRemoveBranches,
              NextHotspotHint(
                  DCGroupId::DrivewayGateClearedVellmoorSign,
                  [](Ctx c) { return HotspotDone(c, HotspotId::DrivewayStatueRemoveWoodClutter); },
                  HotspotId::DrivewayStatueRemoveBranches, "DialogText_Olvyn_DrivewayStatueRemoveBranches"));
}

void AddTheStoryScenes(DirectorEventGroups& table) {
    table.Add(DCGroupId::VellmoorDrivewayStatueRevealed,
              StoryScene(HotspotId::DrivewayStatueRemoveTarpaulin, "VellmoorDrivewayStatueRevealed"));
    table.Add(DCGroupId::VellmoorDrivewayStatueFinished,
              StoryScene(HotspotId::DrivewayStatueFixMissingCan, "VellmoorDrivewayStatueFinished"));
    table.Add(DCGroupId::GardenRightFountainRevealed,
              StoryScene(HotspotId::GardenRightFountainRemoveOvergrownBushes, "GardenRightFountainRevealed"));
    table.Add(DCGroupId::GardenRightFountainFinished,
              StoryScene(HotspotId::GardenRightFountainPlaceTop, "GardenRightFountainFinished"));
    table.Add(DCGroupId::WaterGardenStatueRevealed,
              StoryScene(HotspotId::WaterGardenFrogCleanUpFrog1, "WaterGardenStatueRevealed"));
    table.Add(DCGroupId::WaterGardenStatueFinished,
              StoryScene(HotspotId::WaterGardenFrogFinishFrog, "WaterGardenStatueFinished"));
    table.Add(DCGroupId::BeachRightDiscovered,
              StoryScene(HotspotId::BeachRightBungalowRemoveOvergrownBushes, "BeachRightDiscovered"));
    table.Add(DCGroupId::BeachRightWorkshopCleanedUp,
              StoryScene(HotspotId::BeachRightWorkshopAddStorageSurfboards, "BeachRightWorkshopCleanedUp"));
    table.Add(DCGroupId::BeachRightTotemFinished,
              StoryScene(HotspotId::BeachRightTotemFixSign, "BeachRightTotemFinished"));
    table.Add(DCGroupId::GarageCarRevealed, StoryScene(HotspotId::GarageCarRemoveTarpaulin, "GarageCarRevealed"));
    table.Add(DCGroupId::GarageTraderTableRevealed,
              StoryScene(HotspotId::GarageTraderTableOrganize, "GarageTraderTableRevealed"));
    table.Add(DCGroupId::GarageCarFinished, StoryScene(HotspotId::GarageCarInstallHoodOrnament, "GarageCarFinished"));
    table.Add(DCGroupId::VellmoorRightFillerStatueFinished,
              StoryScene(HotspotId::VellmoorRightFillerCleanPoolStatue, "VellmoorRightFillerStatueFinished"));
    table.Add(DCGroupId::VellmoorRightFillerPoolFinished,
              StoryScene(HotspotId::VellmoorRightFillerFillPool, "VellmoorRightFillerPoolFinished"));
}

/// A lesson's hand and its line end together: the line speaks of an item that is gone once the lesson is done.
DirectorAction StopDragAndPrompt(const char* dialogue) {
    return [dialogue](Ctx c) {
        StopDrag(c);
        c.Dialogues().EndIfPlaying(dialogue);
    };
}

/// Whether a duster dropped on the item cleans it, and the hand can show the drop: a dusty item, neither in a bubble
/// nor in a box, which take no drop.
bool CanBeDusted(const MergeItem& item) {
    return item.IsItemLocked() && !item.Bubble().IsInsideBubble() && !item.IsItemInBox();
}

/// The cells of the board's items of the type that a duster can clean, row by row.
std::vector<Coordinate> DustyCells(Ctx c, ItemType type) {
    const MergeBoard& board = CurrentBoard(c);
    std::vector<Coordinate> cells;
    for (Coordinate cell = board.FindFirstItemOfCertainType(type, ItemVisibility::PartiallyVisible, Coordinate::Zero);
         !cell.IsInvalid();
         cell = board.FindFirstItemOfCertainType(type, ItemVisibility::PartiallyVisible, {cell.X + 1, cell.Y})) {
        const Vantor::Shared<MergeItem> item = board.GetItemAtPosition(cell);
        if (item && CanBeDusted(*item)) cells.push_back(cell);
    }
    return cells;
}

/// Whether the board holds an item of the type that a duster can clean.
bool HasDusty(Ctx c, ItemType type) {
    return !DustyCells(c, type).empty();
}

/// What the duster's lesson drags it onto: the fish that its own board starts with, else the dusty item nearest to the
/// duster on the board that it is found on (the first row by row of those as near), where a duster works as well, of
/// those whose drag leaves the lesson's line in sight where there are any: the banner half covers a row of the board,
/// and the hand on an item there lay over the speaker's name and the line. None on a board without one.
std::optional<ItemType> DustyTarget(Ctx c) {
    if (HasDusty(c, ItemType::TropicalFish_01)) return ItemType::TropicalFish_01;
    const MergeBoard& board = CurrentBoard(c);
    const Coordinate duster =
        board.FindFirstItemOfCertainType(ItemType::DustRemover_01, ItemVisibility::Visible, Coordinate::Zero);
    const BoardSize size = board.BoardDimensions();
    std::optional<ItemType> nearest, nearestClear;
    int32_t nearestDistance = INT32_MAX, nearestClearDistance = INT32_MAX;
    for (int32_t y = 0; y < size.Height; ++y) {
        for (int32_t x = 0; x < size.Width; ++x) {
            const Vantor::Shared<MergeItem> item = board.GetItemAtPosition({x, y});
            if (!item || !CanBeDusted(*item)) continue;
            const int32_t dx = duster.IsInvalid() ? 0 : x - duster.X, dy = duster.IsInvalid() ? 0 : y - duster.Y;
            const int32_t distance = dx * dx + dy * dy;
            if (distance < nearestDistance) {
                nearest = item->ItemType();
                nearestDistance = distance;
            }
            if (distance < nearestClearDistance &&
                (duster.IsInvalid() || !c.Tutorial().DragHidesTheLine(duster, {x, y}))) {
                nearestClear = item->ItemType();
                nearestClearDistance = distance;
            }
        }
    }
    return nearestClear ? nearestClear : nearest;
}

/// Where the duster's lesson points while it stands: the type of item, and the cells of those of it that were dusty
/// when the hand was aimed, of which the hand drags to one.
struct DusterAim {
    bool Standing = false;
    std::optional<ItemType> Target;
    std::vector<Coordinate> Cells;
};

/// Whether the hand may still drag to an item that the duster cleans: the hand keeps the cell that it chose while its
/// gesture runs, so every item that it may have chosen is to be dusty still, not only one of the type.
bool AimHolds(Ctx c, const DusterAim& aim) {
    if (!aim.Target) return false;
    const std::vector<Coordinate> now = DustyCells(c, *aim.Target);
    return std::ranges::all_of(aim.Cells, [&](Coordinate cell) { return std::ranges::find(now, cell) != now.end(); });
}

void AimTheDuster(Ctx c, DusterAim& aim) {
    aim.Target = DustyTarget(c);
    aim.Cells = aim.Target ? DustyCells(c, *aim.Target) : std::vector<Coordinate>{};
}

void DragTheDusterOnto(Ctx c, ItemType target) {
    c.Tutorial().StartDragging(ItemType::DustRemover_01, ItemVisibility::Visible, target,
                               ItemVisibility::PartiallyVisible, 1);
}

void AddTheReviewAndStoryEventBoards(DirectorEventGroups& table) {
    table.Add(DCGroupId::AskForReview1,
              SoloGroup([](Ctx c) { return PlayerLevel(c) >= 6 && !c.Menus().HasMenuOpen(); }, Never, 0.75f,
                        {Ending(Always, [](Ctx) { return PlayerHasClosedRating(); }, ShowRatingPopupMenu)}));
    const OnItsBoard sink;
    table.Add(DCGroupId::QuessaAndVinthaSinkTutorial1,
              Group(Always, Never,
                    {Ending([](Ctx c) { return BoardShown(c) && Has(c, ItemType::Watermelon_04); },
                            sink.Ends([](Ctx c) { return !Has(c, ItemType::FoodMixer_01); }), sink.Begins([](Ctx c) {
                                Lesson(c, "QuessaAndVinthaSinkTutorial1");
                                c.Tutorial().StartDragging(ItemType::Watermelon_04, ItemVisibility::Visible,
                                                           ItemType::FoodMixer_01, ItemVisibility::Visible, 1);
                            }),
                            StopDragAndPrompt("QuessaAndVinthaSinkTutorial1"))}));
    const OnItsBoard duster;
    const auto aim = std::make_shared<DusterAim>();
    const DirectorAction stop = StopDragAndPrompt("QuessaAndVinthaDustRemoverTutorial");
    table.Add(
        DCGroupId::QuessaAndVinthaDustRemoverTutorial,
        Group(Always, Never,
              {Ending([](Ctx c) { return BoardShown(c) && Has(c, ItemType::DustRemover_01); },
                      duster.Ends([](Ctx c) { return !Has(c, ItemType::DustRemover_01); }), duster.Begins([aim](Ctx c) {
                          Lesson(c, "QuessaAndVinthaDustRemoverTutorial");
                          aim->Standing = true;
                          AimTheDuster(c, *aim);
                          if (aim->Target) DragTheDusterOnto(c, *aim->Target);
                      }),
                      [aim, stop](Ctx c) {
                          *aim = {};
                          stop(c);
                      }),
               // The item that the hand points at may be cleaned, merged, freed or moved away while the lesson stands,
               // and a dusty item may come where there was none: the hand goes on to one that the duster can still
               // clean, also where another of its type is still dusty elsewhere.
               Recurring(
                   [aim, duster](Ctx c) {
                       return aim->Standing && duster.Shown(c) && Has(c, ItemType::DustRemover_01) &&
                              !AimHolds(c, *aim) && DustyTarget(c);
                   },
                   Always,
                   [aim](Ctx c) {
                       AimTheDuster(c, *aim);
                       if (aim->Target) DragTheDusterOnto(c, *aim->Target);
                   },
                   Nothing)}));
}

void AddTheOldWell(DirectorEventGroups& table) {
    table.Add(DCGroupId::OldWell_Intro,
              MapScene(HotspotCompleted(HotspotId::OldWellEntryPlantFlowersPavementRight), "OldWell_Intro"));
    table.Add(DCGroupId::OldWell_Discovery,
              MapScene(HotspotCompleted(HotspotId::OldWellFixWellRemoveFoliageWoodCover), "OldWell_Discovery"));
    table.Add(DCGroupId::OldWell_Rescue,
              MapScene(HotspotCompleted(HotspotId::OldWellFixWellRescueDog), "OldWell_Rescue"));
}

void AddTheEventEntries(DirectorEventGroups& table) {
    table.Add(DCGroupId::XMas2021StairsAppearToBoard,
              EventEntry(ShopEventStartedOnce("ChristmasShopEvent", true), ItemType::XmasLadder_01,
                         "XMas2021StairsTutorial", ItemType::XmasLadder_02, "XMas2021StairsTutorialAttic"));
    table.Add(
        DCGroupId::Valentine2022StairsAppearToBoard,
        EventEntry(ShopEventStartedOnce("ValentineShopEvent", true), ItemType::ValentineDoor_01,
                   "Valentine2022StairsTutorial", ItemType::ValentineDoor_02, "Valentine2022StairsTutorialAttic"));
    table.Add(DCGroupId::StPatrick2022StairsTutorial,
              EventEntry(ShopEventStartedOnce("StPatrickShopEvent", false), ItemType::StPatricksStairCase_01,
                         "StPatrick2022StairsTutorial", ItemType::StPatricksStairCase_02,
                         "StPatrick2022StairsTutorialAttic"));
    table.Add(DCGroupId::SpringEventPortalItem,
              EventEntry(
                  [](Ctx c) {
                      return c.Player().BoardEvents->IsActive(EventId::FromString("SpringEvent2022"), c.Player()) &&
                             PlayerExtensions::FeatureEnabled(c.Player(), GameFeatureId::GameEvents);
                  },
                  ItemType::SpringDoor_01, "SpringEvent2022PortalTutorial", ItemType::SpringDoor_02,
                  "SpringEvent2022PortalTutorialSecond"));
    table.Add(DCGroupId::Sunquill2022StairsTutorial,
              EventEntry(ShopEventStartedOnce("SunquillShopEvent", false), ItemType::SunquillEntranceEnter_01,
                         "Sunquill2022DoorTutorial", ItemType::SunquillEntranceExit_01, "Sunquill2022IntroPart2"));
    table.Add(DCGroupId::CodexIntro01,
              SoloGroup(
                  [](Ctx c) {
                      return ProgressState::IsCodexAvailable(c.Player()) && !BoardShown(c) &&
                             !c.Menus().HasMenuOpen() && !c.Dialogues().IsDialogueShown() &&
                             Completed(DCGroupId::AskForReview1);
                  },
                  Never, 0,
                  {Ending(
                      Always, Always,
                      [](Ctx c) {
                          PlayDialogue(c, "CodexIntro01", DirectorEventGroups::DialogStartDelay);
                          c.Navigation().SetCodexButtonVisible(true);
                          const Engine::Vector2 codex = c.Navigation().GetCodexButtonPosition();
                          c.Tutorial().StartTapAtWorldPosition(codex, 0);
                          c.Navigation().ShowFocusShade(codex);
                      },
                      [](Ctx c) {
                          c.Dialogues().NextStep();
                          c.Tutorial().ResetTutorialHand();
                          StopUITap(c);
                          c.Navigation().HideFocusShade();
                      })}));
    // Its one event does not end the group itself: the group ends because all its events have.
    table.Add(DCGroupId::FourthOfJuly2022PortalTutorial,
              Group(ShopEventStartedOnce("FourthOfJulyEvent2022", false), Never,
                    {DirectorEvent(
                        false, [](Ctx c) { return BoardShown(c) && Has(c, ItemType::FourthOfJulyEntranceEnter_01); },
                        DialogueCompleted,
                        [](Ctx c) {
                            PlayDialogue(c, "FourthOfJuly2022PortalTutorial", DirectorEventGroups::DialogStartDelay);
                            c.Tutorial().StartTapAtItem(ItemType::FourthOfJulyEntranceEnter_01, ItemVisibility::Visible,
                                                        1);
                        },
                        StopTapAtItem)}));
}

} // namespace

void AddLaterGroups(DirectorEventGroups& table) {
    AddTheLevelHint(table);
    AddTheDrivewayGate(table);
    AddTheFirstChest(table);
    AddTheDriveway(table);
    AddTheStoryScenes(table);
    AddTheReviewAndStoryEventBoards(table);
    AddTheOldWell(table);
    AddTheEventEntries(table);
}

} // namespace Client::StoryTable
