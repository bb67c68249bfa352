#include "client/story/director/story_table.h"

#include <algorithm>

#include "client/map/hotspots/hotspot_controller.h"
#include "client/map/hotspots/hotspot_map_identifier.h"
#include "client/map/hotspots/hotspot_marker.h"
#include "client/story/director/story_bubble.h"
#include "logic/config/shared_game_config.h"
#include "logic/player/player_model.h"
#include "logic/player/story/story_element_info.h"
#include "sdk/core/logging/clog.h"

namespace Client::StoryTable {

using namespace GameLogic;

namespace {

/// How far below the middle of a hotspot's marker the hand's finger taps, in parts of the marker's height: below the
/// picture of what the goal asks and below its check, which the hand, lying below its tip, leaves in sight, and still
/// on the marker's pin, so that a tap where it points lands on the marker, also while the press squashes it.
constexpr float HotspotTapDrop = 0.3f;
/// Below the middle of a marker that shows no tap area to measure, in screen units.
constexpr float UnmeasuredHotspotTapDrop = 50;
constexpr float HotspotTapDelay = 1;

/// The client's y grows upwards: below is less.
float HotspotTapDropOn(HotspotId hotspot) {
    HotspotController* hotspots = HotspotController::Instance();
    HotspotMarker* marker = hotspots ? hotspots->GetHotspot(hotspot) : nullptr;
    const auto* identifier = marker ? Engine::GetComponentInChildren<HotspotMapIdentifier>(marker->Object()) : nullptr;
    return identifier ? identifier->TapArea().Height * HotspotTapDrop : UnmeasuredHotspotTapDrop;
}

} // namespace

void PlayDialogue(Ctx c, std::string_view dialogue, float delay) {
    const StoryElementInfo& element = c.Player().Config().StoryElements[StoryDefinitionId::FromString(dialogue)];
    c.Dialogues().StartPlaybackOf(element, delay);
}

void Lesson(Ctx c, std::string_view dialogue, float delay) {
    const StoryElementInfo& element = c.Player().Config().StoryElements[StoryDefinitionId::FromString(dialogue)];
    c.Dialogues().StartLessonOf(element, delay);
}

std::unique_ptr<DirectorEventGroup> MapScene(DirectorCheck start, const char* dialogue, DirectorAction afterEnd) {
    return Group(std::move(start), Never,
                 {Ending([](Ctx c) { return !BoardShown(c); }, DialogueCompleted,
                         [dialogue](Ctx c) { PlayDialogue(c, dialogue, DirectorEventGroups::DialogStartDelay); },
                         std::move(afterEnd))});
}

void Bubble(Ctx c, std::string textId, int64_t delayMilliseconds) {
    c.MapCharacters().ForceSpeechBubbleText(MapCharacterType::Olvyn, std::move(textId), delayMilliseconds);
}

void SayHandLine(Ctx c, std::string textId) {
    if (auto* bubble = dynamic_cast<StoryBubble*>(&c.MapCharacters()))
        bubble->SayHandLine(std::move(textId), DirectorEventGroups::SpeechBubbleStartDelay);
    else
        Bubble(c, std::move(textId));
}

void EndHandLine(Ctx c, std::string_view textId) {
    if (auto* bubble = dynamic_cast<StoryBubble*>(&c.MapCharacters()))
        bubble->EndHandLine(textId);
    else
        c.MapCharacters().ResetSpeechBubbleText();
}

void ScrollToHotspotAndTap(Ctx c, HotspotId hotspot) {
    // The director is the context, and lives as long as the map's camera.
    c.Camera().ScrollToHotspot(hotspot, [&c, hotspot] {
        const std::optional<QVector3D> position = c.Camera().GetHotspotScreenPosition(hotspot);
        if (!position) {
            // A board opened while the camera moved hides the map and its marker with it: the hand is shown once the
            // player is back on the map, after one more scroll.
            if (BoardShown(c)) ScrollToHotspotAndTap(c, hotspot);
            return;
        }

        // The hand follows the marker: a later move of the camera must not leave it pointing at bare ground.
        c.Tutorial().StartTapFollowing(
            [&c, hotspot]() -> std::optional<Engine::Vector2> {
                const std::optional<QVector3D> at = c.Camera().GetHotspotScreenPosition(hotspot);
                if (!at) return std::nullopt;
                return Engine::Vector2(at->x(), at->y() - HotspotTapDropOn(hotspot));
            },
            HotspotTapDelay);
        c.Camera().SetInputCheckDisabled(true);
    });
}

void ShowTOSv2PopupMenu(Ctx c) {
    c.Menus().ShowTOSv2PopupMenu();
}

void ShowRatingPopupMenu(Ctx c) {
    c.Menus().ShowRatingPopupMenu();
}

} // namespace Client::StoryTable
