/*
 * Turns a video's source columns into the config object, joining the parallel subtitle columns
 * into one list, and lists the serialized members.
 */
#include "logic/player/story/video.h"

#include "sdk/core/collections/sequences.h"
#include "sdk/serialization/table.h"

namespace GameLogic {

VANT_CLASS(VideoSubtitle, "GameLogic.Story.Videos",
    Member(1, Text),
    Member(2, StartFrame),
    Member(3, EndFrame));

VANT_CLASS(Video, "GameLogic.Story.Videos",
    Member(1, ConfigKey),
    Member(2, AssetRef),
    Member(3, VideoSubtitles),
    Member(4, CompleteActions));

VANT_RECORD(VideoSource, "GameLogic.Story.Videos",
    Field(ConfigKey),
    Field(AssetRef),
    Field(SubtitleText),
    Field(SubtitleStartFrame),
    Field(SubtitleEndFrame),
    Field(CompleteAction));

Video VideoSource::ToConfigData(IConfigurationResolver& resolver) const {
    // Start and end are both plain integers, so swapping them here or in the ZipExtending call
    // would still compile and would give subtitles with their frames reversed.
    const auto subtitle = [](TranslationId text, int32_t start, int32_t end) {
        return VideoSubtitle{text, start, end};
    };

    Video video;
    video.ConfigKey = ConfigKey;
    video.AssetRef = AssetRef;
    video.VideoSubtitles = ZipExtending(subtitle, SubtitleText, SubtitleStartFrame, SubtitleEndFrame);
    // The actions are kept as text in the source and become a DirectorActionList only here.
    video.CompleteActions = ParseActions(CompleteAction);
    return video;
}

} // namespace GameLogic
