// Times of clips and channels on the audio clock, in seconds.
#pragma once

#include "engine/audio/audio_channel.h"

namespace Client::AudioHelper {

double GetClipDuration(const Engine::AudioClip& clip);
/// 0 for a channel without a clip.
double GetElapsedDuration(const Engine::AudioChannel& channel);
double GetDurationFrom(double startStamp);

} // namespace Client::AudioHelper
