/*
 * Converts sample counts into seconds and measures spans on the audio engine's clock.
 */
#include "client/audio/audio_helper.h"

#include "engine/audio/audio_engine.h"

namespace Client::AudioHelper {

double GetClipDuration(const Engine::AudioClip& clip) {
    // The cast keeps the fraction: 22,050 samples at 44,100 per second give 0.5.
    return static_cast<double>(clip.SampleCount()) / clip.SampleRate();
}

double GetElapsedDuration(const Engine::AudioChannel& channel) {
    if (!channel.Clip) return 0;
    return static_cast<double>(channel.TimeSamples()) / channel.Clip->SampleRate();
}

// The stamp must come from the same engine clock.
double GetDurationFrom(double startStamp) {
    return Engine::AudioEngine::Instance().Now() - startStamp;
}

} // namespace Client::AudioHelper
