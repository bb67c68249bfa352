// Two music channels that play together: `item1` a track's house-map version or a theme, `item2` its board version.
#pragma once

#include "engine/audio/audio_channel.h"

namespace Client {

class DualAudioSource {
public:
    /// Into the music mixer.
    DualAudioSource();

    Engine::AudioChannel item1;
    Engine::AudioChannel item2;
    /// The entry that last started on the pair; an older one that fades out leaves the pair to it.
    const void* Owner = nullptr;

    void SetMute(bool state);
    void SetVolume(float volume1, float volume2);
};

} // namespace Client
