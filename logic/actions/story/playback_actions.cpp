/*
 * Runs the follow-up actions of the config when a playback ends or the game starts. A caller goes
 * through one of the ActionExtensions functions, which wraps the config item in an action and
 * hands it to the executor; Execute then passes the item's list to RunActions. The video action
 * also logs and sends an analytics event. No outcome of the follow-up actions is looked at here,
 * so they don't change the returned result.
 */
#include "logic/actions/story/playback_actions.h"

#include "logic/actions/action_codes.h"
#include "logic/actions/actions_executor.h"
#include "logic/analytics/progress_analytics.h"
#include "logic/config/shared_game_config.h"
#include "logic/config/shared_globals.h"
#include "logic/player/player_model.h"
#include "sdk/serialization/table.h"

namespace GameLogic {

VANT_CLASS(VideoPlaybackFinished, "GameLogic.Player.Actions.Basic",
    Base(PlayerAction), TypeCode(QuilloryActionCodes::Basic::VideoPlaybackFinished),
    Member(1, Video));

VantActionResult VideoPlaybackFinished::Execute(PlayerModel& player, bool commit) const {
    if (!commit) return ActionResult::Success;
    // A null reference has to stop here, since the key and the actions are read through it below.
    if (!Video) return VantActionResult::UnknownError;

    player.Log.Warning("[Playback] Video playback completed [video={0}]", Video.Key());
    RunActions(Video->CompleteActions, player);
    // Sent after the complete actions, so the event is built from the player as they left it.
    player.SendAnalyticsEvent(AnalyticsEventVideoPlaybackFinished(player, Video.Key().Value()));
    return ActionResult::Success;
}

VANT_CLASS(SlideShowPlaybackFinished, "GameLogic.Player.Actions.Basic",
    Base(PlayerAction), TypeCode(QuilloryActionCodes::Basic::SlideShowPlaybackFinished),
    Member(1, SlideShow));

VantActionResult SlideShowPlaybackFinished::Execute(PlayerModel& player, bool commit) const {
    if (!commit) return ActionResult::Success;
    // An unset slide show is reported on commit only, and then no follow-up action runs.
    if (!SlideShow) return VantActionResult::UnknownError;

    RunActions(SlideShow->CompleteActions, player);
    return ActionResult::Success;
}

VANT_CLASS(DialoguePlaybackFinished, "GameLogic.Player.Actions.Basic",
    Base(PlayerAction), TypeCode(QuilloryActionCodes::Basic::DialoguePlaybackFinished),
    Member(1, Dialogue));

VantActionResult DialoguePlaybackFinished::Execute(PlayerModel& player, bool commit) const {
    if (!commit) return ActionResult::Success;
    if (!Dialogue) return VantActionResult::UnknownError;

    // The action carries just a reference to the dialogue; what runs is read from the story
    // element itself.
    RunActions(Dialogue->CompleteActions, player);
    return ActionResult::Success;
}

VANT_CLASS(RunStartupActions, "GameLogic.Player.Actions.Basic",
    Base(PlayerAction), TypeCode(QuilloryActionCodes::Basic::RunStartupActions));

VantActionResult RunStartupActions::Execute(PlayerModel& player, bool commit) const {
    // No flag marks the startup as done: each committed run goes through the list again.
    if (commit) RunActions(player.Config().SharedGlobals->StartupActions, player);
    return ActionResult::Success;
}

VantActionResult ActionExtensions::VideoPlaybackFinished(IActionsExecutor& executor, const Video& video) {
    // The bare name would mean this function here, so the struct has to be qualified.
    return executor.ExecuteAction(GameLogic::VideoPlaybackFinished(video));
}

VantActionResult ActionExtensions::SlideShowPlaybackFinished(IActionsExecutor& executor, const SlideShow& slideShow) {
    return executor.ExecuteAction(GameLogic::SlideShowPlaybackFinished(slideShow));
}

VantActionResult ActionExtensions::DialoguePlaybackFinished(IActionsExecutor& executor,
                                                            const StoryElementInfo& dialogue) {
    return executor.ExecuteAction(GameLogic::DialoguePlaybackFinished(dialogue));
}

VantActionResult ActionExtensions::StartupInitiated(IActionsExecutor& executor) {
    return executor.ExecuteAction(RunStartupActions());
}

} // namespace GameLogic
