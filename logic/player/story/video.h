// A film of the story, with its subtitles.
#pragma once

#include "logic/player/story/director_action.h"
#include "logic/player/story/story_ids.h"
#include "sdk/core/references/game_config_data.h"
#include "sdk/features/localization/localization_language.h"

namespace GameLogic {

// Filled by position in VideoSource::ToConfigData. The two frame fields share a type, so changing
// their order would swap the values without an error.
struct VideoSubtitle {
    TranslationId Text;
    int32_t StartFrame = 0;
    int32_t EndFrame = 0;
};
VANT_DECLARE(VideoSubtitle);

struct Video : IGameConfigData<VideoId> {
    VideoId ConfigKey;
    Nullable<std::string> AssetRef;
    // May be null; Subtitles() then gives an empty list.
    Nullable<std::vector<VideoSubtitle>> VideoSubtitles;
    Nullable<DirectorActionList> CompleteActions;

    const std::vector<VideoSubtitle>& Subtitles() const { return VideoSubtitles.OrEmpty(); }
    const DirectorActionList& OnComplete() const { return CompleteActions.OrEmpty(); }
};
VANT_DECLARE(Video);

// Entries at the same position of the three subtitle lists describe one subtitle: its text, its
// first frame value and its last.
struct VideoSource {
    VideoId ConfigKey;
    Nullable<std::string> AssetRef;
    std::vector<TranslationId> SubtitleText;
    std::vector<int32_t> SubtitleStartFrame;
    std::vector<int32_t> SubtitleEndFrame;
    std::vector<std::string> CompleteAction;

    Video ToConfigData(IConfigurationResolver& resolver) const;
};
VANT_DECLARE(VideoSource);

} // namespace GameLogic
