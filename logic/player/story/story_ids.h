// The keys of what the story can play: dialogues, videos and slide shows.
#pragma once

#include "logic/vocabulary.h"

namespace GameLogic {

VANT_STRING_ID(StoryDefinitionId);
VANT_STRING_ID(VideoId);
VANT_STRING_ID(SlideShowId);

} // namespace GameLogic
