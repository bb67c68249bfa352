// The end of a video, a slide show or a dialogue, and the start of the game: each runs the director actions that the
// config attaches to it. Their dry runs check nothing.
#pragma once

#include "logic/actions/player_action.h"
#include "logic/player/story/slide_show.h"
#include "logic/player/story/story_element_info.h"
#include "logic/player/story/video.h"

namespace GameLogic {

// A forward declaration is enough, since the functions below take the executor by reference.
class IActionsExecutor;

struct VideoPlaybackFinished final : PlayerAction {
    // The member hides the type of the same name inside the struct, hence the qualified name here
    // and in the constructor.
    VantRef<GameLogic::Video> Video;

    // Leaves the reference unset. Execute refuses such an action on commit, so the member has to
    // be filled in first.
    VideoPlaybackFinished() = default;
    // Takes the item by reference, so the caller must have a video at hand; FromItem turns it into
    // the reference that the action carries.
    explicit VideoPlaybackFinished(const GameLogic::Video& video) : Video(VantRef<GameLogic::Video>::FromItem(video)) {}
    VantActionResult Execute(PlayerModel& player, bool commit) const override;
};
VANT_DECLARE(VideoPlaybackFinished);

struct SlideShowPlaybackFinished final : PlayerAction {
    VantRef<GameLogic::SlideShow> SlideShow;

    SlideShowPlaybackFinished() = default;
    explicit SlideShowPlaybackFinished(const GameLogic::SlideShow& slideShow)
        : SlideShow(VantRef<GameLogic::SlideShow>::FromItem(slideShow)) {}
    VantActionResult Execute(PlayerModel& player, bool commit) const override;
};
VANT_DECLARE(SlideShowPlaybackFinished);

struct DialoguePlaybackFinished final : PlayerAction {
    VantRef<StoryElementInfo> Dialogue;

    DialoguePlaybackFinished() = default;
    explicit DialoguePlaybackFinished(const StoryElementInfo& dialogue)
        : Dialogue(VantRef<StoryElementInfo>::FromItem(dialogue)) {}
    VantActionResult Execute(PlayerModel& player, bool commit) const override;
};
VANT_DECLARE(DialoguePlaybackFinished);

// Carries no data, because the list comes from the player's config when the action runs.
struct RunStartupActions final : PlayerAction {
    VantActionResult Execute(PlayerModel& player, bool commit) const override;
};
VANT_DECLARE(RunStartupActions);

namespace ActionExtensions {

// Shares its name with the action struct, so code inside this namespace must write
// GameLogic::VideoPlaybackFinished to mean the struct. The result is the executor's own, passed on
// unchanged.
VantActionResult VideoPlaybackFinished(IActionsExecutor& executor, const Video& video);
VantActionResult SlideShowPlaybackFinished(IActionsExecutor& executor, const SlideShow& slideShow);
VantActionResult DialoguePlaybackFinished(IActionsExecutor& executor, const StoryElementInfo& dialogue);
// Executes RunStartupActions. It takes no item, as the startup list belongs to the config as a
// whole.
VantActionResult StartupInitiated(IActionsExecutor& executor);

} // namespace ActionExtensions

} // namespace GameLogic
