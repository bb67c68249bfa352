// What the state manager makes of the player model's reports. They come in the middle of a tick or an action, so
// whatever may execute another action is put off.
#include "client/app/helpers/frame_timing.h"
#include "client/app/session/main_state_manager.h"
#include "client/app/session/session_events.h"
#include "engine/frame/guard.h"
#include "logic/actions/story/directing_actions.h"
#include "logic/config/shared_game_config.h"
#include "logic/events/garage_cleanup/garage_cleanup_pattern_info.h"
#include "logic/player/player_model.h"
#include "logic/player/story/slide_show.h"
#include "logic/player/story/story_element_info.h"
#include "logic/player/story/video.h"
#include "sdk/features/purchases/in_app_purchase_event.h"

namespace Client {

using namespace GameLogic;
using EngineExtensions::RunNextFrame;

// The three purchase reports differ only in the session event they name. None of them is raised
// here: each goes through the same queue, so the listeners hear of the purchase after the model's
// call has returned.
void MainStateManager::InAppPurchaseValidationFailed(const InAppPurchaseEvent& purchase) {
    DelayPurchaseCallback(Session().PurchaseValidationFailed, purchase);
}

void MainStateManager::InAppPurchaseClaimed(const InAppPurchaseEvent& purchase) {
    DelayPurchaseCallback(Session().PurchaseClaimed, purchase);
}

void MainStateManager::DuplicateInAppPurchaseCleared(const InAppPurchaseEvent& purchase) {
    DelayPurchaseCallback(Session().DuplicatePurchaseCleared, purchase);
}

void MainStateManager::DelayPurchaseCallback(const PurchaseEvent& event, const InAppPurchaseEvent& purchase) {
    // The purchase is captured by value, because the model lends it only for this call. The event
    // is captured by reference and looked up no further, so it has to outlive the queue; a
    // temporary event must not be passed in.
    _delayedIAPListenerActions.emplace_back([&event, purchase] { event.Invoke(purchase); });
}

void MainStateManager::OnPlayerScheduledForDeletionChanged() {
    RunNextFrame(this, [this] {
        // A frame has passed, so both conditions are read afresh. If the deletion is scheduled and
        // cancelled again within one frame, both callbacks find None and nothing is raised; the
        // same goes for a session that has ended meanwhile.
        if (!PlayerModel() || PlayerModel()->DeletionStatus == PlayerDeletionStatus::None) return;
        Session().PlayerScheduledForDeletion.Invoke();
    });
}

void MainStateManager::AutomaticBoardStepRun(MergeBoardId boardId, const std::vector<MergeBoardAct>& acts) {
    // A view's failure must not cut the model's tick short.
    Engine::Guarded([&] { AutomaticBoardStepRan.Invoke(boardId, acts); });
}

// Runs at once, as the effect is only lent by the model. A listener that needs it later must take
// what it needs during the call.
void MainStateManager::RunVisualEffect(const IBoardVisualEffect& effect) {
    Engine::Guarded([&] { VisualEffectRequested.Invoke(effect); });
}

void MainStateManager::TriggerDialogue(StoryDefinitionId dialogue) {
    // The lookup is done now, while the model that reports is sure to be there. An id that the
    // config does not know is dropped silently.
    const StoryElementInfo* element = PlayerModel()->Config().StoryElements.TryGetValue(dialogue);
    if (element) RunNextFrame(this, [this, element] { DialoguePlaybackRequested.Invoke(*element); });
}

void MainStateManager::TriggerVideo(VideoId video) {
    const Video* found = PlayerModel()->Config().Videos.TryGetValue(video);
    if (!found) return;

    // Listeners can prepare here before the request reaches them in the next frame. The guard
    // keeps a failing listener from preventing that request from being scheduled.
    Engine::Guarded([&] { VideoPlaybackInitializing.Invoke(*found); });
    RunNextFrame(this, [this, found] { VideoPlaybackRequested.Invoke(*found); });
}

void MainStateManager::TriggerSlideShow(SlideShowId slideShow) {
    const SlideShow* found = PlayerModel()->Config().SlideShows.TryGetValue(slideShow);
    if (!found) return;

    // The same two steps as for a video: prepare within the action, play in the next frame.
    Engine::Guarded([&] { SlideShowPlaybackInitializing.Invoke(*found); });
    RunNextFrame(this, [this, found] { SlideShowPlaybackRequested.Invoke(*found); });
}

void MainStateManager::ForceCompleteDirectorGroup(DCGroupId group) {
    RunNextFrame(this, [this, group] {
        // The group is captured by value and the model checked late, so a session that ends before
        // the next frame gets no event.
        if (PlayerModel()) Session().DirectorGroupForceCompleted.Invoke(group);
    });
}

void MainStateManager::OnGarageCleanupSlotClaimed(GarageCleanupEventId eventId, int32_t rowIndex, int32_t columnIndex) {
    Engine::Guarded([&] { GarageCleanupSlotClaimed.Invoke(eventId, rowIndex, columnIndex); });
}

void MainStateManager::OnGarageCleanupPatternsClaimed(GarageCleanupEventId eventId,
                                                      const std::vector<GarageCleanupPatternInfo>& patterns,
                                                      int32_t lastClaimedRowIndex, int32_t lastClaimedColumnIndex) {
    // The patterns are passed on by reference without delay, so a listener that animates them over
    // several frames needs its own copy.
    Engine::Guarded(
        [&] { GarageCleanupPatternsClaimed.Invoke(eventId, patterns, lastClaimedRowIndex, lastClaimedColumnIndex); });
}

} // namespace Client
