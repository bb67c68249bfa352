// What the house map asks of the screens that stand on it, answered from their folders.
#include "client/map/map_links.h"

#include "client/story/dialogue_runner.h"
#include "client/story/tutorial/tutorial_hand_controller.h"
#include "client/tasks_inbox/merge_goals/merge_goals_popup.h"
#include "client/ui/kit/widgets.h"
#include "engine/scene/lookup.h"

namespace Client {

namespace StoryFromMap {

bool IsDialogueShown() {
    const DialogueRunner* dialogues = DialogueRunner::Instance();
    return dialogues && dialogues->IsDialogueShown();
}

bool HoldsTheMapsTaps() {
    const DialogueRunner* dialogues = DialogueRunner::Instance();
    return dialogues && dialogues->HoldsTheMapsTaps();
}

namespace {

/// The character of the estate that a speaker of the dialogues is, if any.
std::optional<GameLogic::MapCharacterType> OnTheEstate(GameLogic::DialogCharacterType speaker) {
    using GameLogic::DialogCharacterType;
    using GameLogic::MapCharacterType;
    switch (speaker) {
        case DialogCharacterType::Olvyn: return MapCharacterType::Olvyn;
        case DialogCharacterType::Grandma: return MapCharacterType::Grandma;
        case DialogCharacterType::Kestin: return MapCharacterType::Kestin;
        case DialogCharacterType::Dog: return MapCharacterType::Dog;
        default: return std::nullopt;
    }
}

} // namespace

std::optional<Scene> SceneShown() {
    const DialogueRunner* dialogues = DialogueRunner::Instance();
    if (!dialogues || !dialogues->IsCutSceneShown() || !dialogues->StepToPlayback()) return std::nullopt;
    const GameLogic::StoryElementInfo* element = dialogues->StepToPlayback();
    const auto* banners = Engine::FindInScene<BlackOverlayTweener>();
    if (!banners) return std::nullopt;
    Scene scene{.Line = dialogues->DialogueIndex(), .Banners = banners->Covered()};
    if (scene.Banners.empty()) return std::nullopt;

    // A line that keeps a side's character names none of its own: the last line before it that named one holds.
    GameLogic::DialogCharacterType left = GameLogic::DialogCharacterType::None;
    GameLogic::DialogCharacterType right = GameLogic::DialogCharacterType::None;
    int index = 0;
    for (const auto& entry : element->DialogItems.OrEmpty()) {
        const GameLogic::DialogItemInfo& line = entry.Value.Ref();
        if (line.LeftCharacter != GameLogic::DialogCharacterType::NoChange) left = line.LeftCharacter;
        if (line.RightCharacter != GameLogic::DialogCharacterType::NoChange) right = line.RightCharacter;
        if (index++ < scene.Line) continue;
        for (const auto [speaks, speaker] : {std::pair(line.LeftSpeaks, left), std::pair(line.RightSpeaks, right)}) {
            if (const auto character = OnTheEstate(speaker); speaks && character) scene.Speakers.push_back(*character);
        }
        break;
    }
    return scene;
}

std::optional<Engine::Vector2> HandsStillTapPoint() {
    const TutorialHandController* hand = TutorialHandController::Instance();
    return hand ? hand->StillTapPoint() : std::nullopt;
}

} // namespace StoryFromMap

namespace TasksFromMap {

void ShowMergeGoalPopup(MenuController& menus, GameLogic::HotspotId hotspot) {
    ShowMergeGoalsPopupMenu(menus, hotspot);
}

} // namespace TasksFromMap

} // namespace Client
