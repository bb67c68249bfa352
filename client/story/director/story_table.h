// The words in which the story's table is written: small reads and steps over the story context, so that each row
// reads as the story it tells. Only the table's own files include this.
#pragma once

#include <memory>
#include <string_view>

#include "client/board/controller/board_controller.h"
#include "client/map/camera/map_camera.h"
#include "client/map/characters/map_character_controller.h"
#include "client/map/hotspots/hotspot_controller.h"
#include "client/story/dialogue_controller.h"
#include "client/story/director/director_event_context.h"
#include "client/story/director/director_event_groups.h"
#include "client/story/tutorial/tutorial_controller.h"
#include "client/ui/navigation/hud.h"
#include "logic/board/items/item_visibility.h"
#include "logic/board/merge_board.h"
#include "logic/player/player_model.h"
#include "logic/player/progress/progress_state.h"

namespace Client::StoryTable {

using Ctx = const IDirectorEventContext&;
using GameLogic::DCGroupId;
using GameLogic::HotspotId;
using GameLogic::ItemType;
using GameLogic::ItemVisibility;

void AddOpeningGroups(DirectorEventGroups& table);
void AddLaterGroups(DirectorEventGroups& table);

inline std::unique_ptr<DirectorEventGroup> Group(DirectorCheck start, DirectorCheck end, float startDelay,
                                                 std::vector<DirectorEvent> events) {
    return std::make_unique<DirectorEventGroup>(std::move(start), std::move(end), startDelay, 0.0f, std::move(events));
}
inline std::unique_ptr<DirectorEventGroup> Group(DirectorCheck start, DirectorCheck end,
                                                 std::vector<DirectorEvent> events) {
    return Group(std::move(start), std::move(end), 0, std::move(events));
}
inline std::unique_ptr<DirectorEventGroup> SoloGroup(DirectorCheck start, DirectorCheck end, float startDelay,
                                                     std::vector<DirectorEvent> events) {
    return std::make_unique<DirectorEventGroup>(true, std::move(start), std::move(end), startDelay, 0.0f,
                                                std::move(events));
}

/// An event that ends its whole group, the shape of most rows.
inline DirectorEvent Ending(DirectorCheck start, DirectorCheck end, DirectorAction afterStart,
                            DirectorAction afterEnd = Nothing, bool constantEndChecks = false) {
    return DirectorEvent(true, std::move(start), std::move(end), std::move(afterStart), std::move(afterEnd), 0, 0,
                         constantEndChecks);
}
inline DirectorEvent Recurring(DirectorCheck start, DirectorCheck end, DirectorAction afterStart,
                               DirectorAction afterEnd) {
    return DirectorEvent(false, std::move(start), std::move(end), std::move(afterStart), std::move(afterEnd), 0, 0,
                         false, true);
}

inline bool Completed(DCGroupId groupId) {
    return DirectorEventGroups::IsCompleted(groupId);
}

inline int32_t PlayerLevel(Ctx c) {
    return c.Player().ProgressState->GetCurrentPlayerLevel();
}

/// Whatever board it shows.
inline bool BoardShown(Ctx c) {
    return c.Boards().BoardIsVisible({});
}
/// The board that is shown, or was last; throws when there is none.
inline GameLogic::MergeBoard& CurrentBoard(Ctx c) {
    return *c.Boards().CurrentBoard();
}
/// Whether the board view holds a board at all; it holds none before the first board and after its board is gone.
inline bool HasBoard(Ctx c) {
    return c.Boards().CurrentBoard() != nullptr;
}
// Items in bubbles never count; without a board there are no items.
inline bool Has(Ctx c, ItemType item) {
    return HasBoard(c) && CurrentBoard(c).HasAtLeastOneVisibleItem(item, false);
}
inline bool HasPartly(Ctx c, ItemType item) {
    return HasBoard(c) && CurrentBoard(c).HasAtLeastOnePartiallyVisibleItem(item, false);
}
inline int32_t Count(Ctx c, ItemType item) {
    return HasBoard(c) ? CurrentBoard(c).CountVisibleItemsOfType(item, false) : 0;
}

inline bool HotspotDone(Ctx c, HotspotId hotspot) {
    return c.Hotspots().CheckIfHotspotHasBeenCompleted(hotspot);
}
inline DirectorCheck HotspotCompleted(HotspotId hotspot) {
    return [hotspot](Ctx c) { return HotspotDone(c, hotspot); };
}
inline bool HotspotVisible(Ctx c, HotspotId hotspot) {
    return c.Hotspots().IsHotspotVisible(hotspot);
}
inline void ActivateHotspot(Ctx c, HotspotId hotspot) {
    c.Hotspots().TryToActivateHotspot(hotspot, true);
}

inline bool MenuIs(Ctx c, std::string_view tag) {
    return c.Menus().OpenMenuTag() == tag;
}

inline bool DialogueCompleted(Ctx c) {
    return c.Dialogues().IsDialogCompleted();
}

// The table's hand never waits to go on later.
inline void StopUITap(Ctx c) {
    c.Tutorial().StopUITap(false);
}
inline void StopTapAtItem(Ctx c) {
    c.Tutorial().StopTapAtItem(false);
}
inline void StopDrag(Ctx c) {
    c.Tutorial().StopDrag(false);
}

/// Looks the dialogue up among the player's story elements; one that is missing fails the step.
void PlayDialogue(Ctx c, std::string_view dialogue, float delay = 0);
/// A lesson's line beside its hand on the board: it stays up until `EndLesson` ends it with its step, and comes back
/// with the hand (`IDialogueController::StartLessonOf`).
void Lesson(Ctx c, std::string_view dialogue, float delay = DirectorEventGroups::DialogStartDelay);
inline void EndLesson(Ctx c, std::string_view dialogue) {
    c.Dialogues().EndIfPlaying(dialogue);
}
/// A dialogue on the map, once no board is shown, that ends its group when it has been played.
std::unique_ptr<DirectorEventGroup> MapScene(DirectorCheck start, const char* dialogue,
                                             DirectorAction afterEnd = Nothing);
void Bubble(Ctx c, std::string textId, int64_t delayMilliseconds = DirectorEventGroups::SpeechBubbleStartDelay);
/// Olvyn's line for a hand that the story shows on the house view, naming what the hand points at: it has her bubble
/// while the hand is shown, whatever hint the table gives meanwhile, and goes with the hand (`StoryBubble`).
void SayHandLine(Ctx c, std::string textId);
void EndHandLine(Ctx c, std::string_view textId);
/// Scrolls the map to the hotspot, and then points at its marker and lets the camera take input whatever holds it.
void ScrollToHotspotAndTap(Ctx c, HotspotId hotspot);

void ShowTOSv2PopupMenu(Ctx c);
void ShowRatingPopupMenu(Ctx c);

} // namespace Client::StoryTable
