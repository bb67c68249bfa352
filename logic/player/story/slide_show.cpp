/*
 * Turns a slide show's source columns into the config object and lists the serialized members of
 * both the show and its slides.
 */
#include "logic/player/story/slide_show.h"

#include "sdk/core/collections/sequences.h"
#include "sdk/serialization/table.h"

namespace GameLogic {

VANT_CLASS(Slide, "GameLogic.Story.SlideShows",
    Member(1, Duration),
    Member(2, Text),
    Member(3, AssetRef));

VANT_CLASS(SlideShow, "GameLogic.Story.SlideShows",
    Member(1, ConfigKey),
    Member(2, SlideShowSlides),
    Member(3, CompleteActions));

VANT_RECORD(SlideShowSource, "GameLogic.Story.SlideShows",
    Field(ConfigKey),
    Field(SlideDuration),
    Field(SlideText),
    Field(SlideAsset),
    Field(CompleteAction));

SlideShow SlideShowSource::ToConfigData(IConfigurationResolver& resolver) const {
    // The parameters follow the order of the lists given to ZipExtending below, and the braces
    // fill Slide in its field order, so all three orders must change together.
    const auto slide = [](VantDuration duration, TranslationId text, const Nullable<std::string>& asset) {
        return Slide{duration, text, asset};
    };

    SlideShow show;
    show.ConfigKey = ConfigKey;
    show.SlideShowSlides = ZipExtending(slide, SlideDuration, SlideText, SlideAsset);
    // The source holds the actions as text; they are parsed here, once, while the config is built.
    show.CompleteActions = ParseActions(CompleteAction);
    return show;
}

} // namespace GameLogic
