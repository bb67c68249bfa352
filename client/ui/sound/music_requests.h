// How a scene asks the music for another mood. The music listens; nobody else needs to know it is there.
#pragma once

#include "logic/player/story/music_entry_type.h"
#include "sdk/core/events/event.h"

namespace Client::MusicRequests {

Vantor::Event<GameLogic::MusicEntryType>& OnMusicEntryRequest();

} // namespace Client::MusicRequests
