/*
 * Routes both channels of a pair into the same mixer group and applies mute and volume to them
 * together.
 */
#include "client/audio/music/dual_audio_source.h"

#include "client/audio/game_mixers.h"

namespace Client {

DualAudioSource::DualAudioSource() {
    // Without a music mixer both outputs keep their defaults.
    if (auto mixer = GameMixers::Get(GameMixers::Music)) {
        const int group = mixer->FindGroup("Music");
        item1.Output = {mixer, group};
        item2.Output = {mixer, group};
    }
}

void DualAudioSource::SetMute(bool state) {
    item1.Mute = state;
    item2.Mute = state;
}

void DualAudioSource::SetVolume(float volume1, float volume2) {
    item1.Volume = volume1;
    item2.Volume = volume2;
}

} // namespace Client
