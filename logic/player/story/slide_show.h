// A piece of the story told in timed pictures with a text each.
#pragma once

#include "logic/player/story/director_action.h"
#include "logic/player/story/story_ids.h"
#include "sdk/core/references/game_config_data.h"
#include "sdk/core/time/vant_duration.h"
#include "sdk/features/localization/localization_language.h"

namespace GameLogic {

// Built by position in SlideShowSource::ToConfigData, so the order of the fields matters.
struct Slide {
    VantDuration Duration;
    TranslationId Text;
    Nullable<std::string> AssetRef;
};
VANT_DECLARE(Slide);

struct SlideShow : IGameConfigData<SlideShowId> {
    SlideShowId ConfigKey;
    // May be null; Slides() then gives an empty list, so readers need no null check.
    Nullable<std::vector<Slide>> SlideShowSlides;
    Nullable<DirectorActionList> CompleteActions;

    const std::vector<Slide>& Slides() const { return SlideShowSlides.OrEmpty(); }
    // Gives an empty list when no actions are set.
    const DirectorActionList& OnComplete() const { return CompleteActions.OrEmpty(); }
};
VANT_DECLARE(SlideShow);

// Holds the slides as parallel lists: the entries at one position of SlideDuration, SlideText and
// SlideAsset together make one slide.
struct SlideShowSource {
    SlideShowId ConfigKey;
    std::vector<VantDuration> SlideDuration;
    std::vector<TranslationId> SlideText;
    // A single slide may have no asset, which is why the elements are nullable and not the list.
    std::vector<Nullable<std::string>> SlideAsset;
    std::vector<std::string> CompleteAction;

    SlideShow ToConfigData(IConfigurationResolver& resolver) const;
};
VANT_DECLARE(SlideShowSource);

} // namespace GameLogic
