/*
 * Answers a tap on a slot's droplet with a log line, a camera move, a click sound and a signal.
 */
#include "client/map/decorations/decoration_spot_clickable.h"

#include "client/map/camera/map_camera.h"
#include "client/ui/sound/audio_player.h"
#include "sdk/core/logging/clog.h"

namespace Client {

void DecorationSpotClickable::Tapped() {
    Vantor::CLog::Log("Clicked decoration spot {0}", _slotNumber);
    if (MapCamera* camera = MapCamera::Instance()) camera->ScrollToDecorationSlot(_slotNumber, {});
    AudioExtensions::Click(SharedAudioPlayer());
    // The scene's slot 1 goes out as index 0.
    Q_EMIT clicked(_slotNumber - 1);
}

} // namespace Client
