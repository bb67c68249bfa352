/*
 * Raising and listening must both go through this function to meet on one event.
 */
#include "client/ui/sound/music_requests.h"

#include "engine/app/service.h"

namespace Client::MusicRequests {

Vantor::Event<GameLogic::MusicEntryType>& OnMusicEntryRequest() {
    return Engine::Service<Vantor::Event<GameLogic::MusicEntryType>>();
}

} // namespace Client::MusicRequests
