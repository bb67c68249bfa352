/*
 * Adds a channel's clips to a mono buffer by stepping a fractional position through each one. A
 * channel enters the engine's list when it is made and leaves it when destroyed; in between, the
 * engine moves it on through Render, or through Skip where no sound is needed. Both take the main
 * clip forward with AdvanceMain, end it with EndMain and drop the one-shots that ran out.
 */
#include "engine/audio/audio_channel.h"

#include <cmath>

#include "engine/audio/audio_engine.h"

namespace Engine {
namespace {

// Clip samples per output frame: a 24000 Hz clip played at 48000 Hz steps by 0.5.
double StepOf(const AudioClip& clip, int outputRate) {
    return static_cast<double>(clip.SampleRate()) / outputRate;
}

} // namespace

AudioChannel::AudioChannel() {
    AudioEngine::Instance().Register(this);
}

AudioChannel::~AudioChannel() {
    AudioEngine::Instance().Unregister(this);
}

void AudioChannel::Play() {
    _position = 0;
    _playing = Clip && Clip->SampleCount() > 0;
}

void AudioChannel::Stop() {
    _playing = false;
    _position = 0;
    _oneShots.clear();
}

void AudioChannel::EndMain() {
    _playing = false;
    _position = 0;
}

void AudioChannel::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    if (!clip || clip->SampleCount() == 0) return;
    _oneShots.push_back({std::move(clip), 0, volumeScale});
}

// Render reads this once a block, so a change of volume is heard from the next block on.
float AudioChannel::Gain() const {
    if (Mute) return 0;
    const float group = Output.Mixer ? Output.Mixer->GroupGain(Output.Group) : 1;
    return Volume * group;
}

// False means that a clip without a loop ran out; the position then lies past the end until the
// caller calls EndMain. `Clip` must be set.
bool AudioChannel::AdvanceMain(double step) {
    _position += step;
    if (_position < static_cast<double>(Clip->SampleCount())) return true;
    if (!Loop) return false;

    // A skip may pass several rounds at once: in a clip of 100 samples, 340 becomes 40.
    _position = std::fmod(_position, static_cast<double>(Clip->SampleCount()));
    return true;
}

void AudioChannel::Render(std::span<float> mono, int outputRate) {
    const float gain = Gain();
    // `Clip` is public and may be cleared while it plays.
    if (_playing && !Clip) _playing = false;
    if (_playing) {
        const double step = StepOf(*Clip, outputRate);
        for (float& out : mono) {
            out += Clip->Interpolated(_position, Loop) * gain;
            if (!AdvanceMain(step)) {
                EndMain();
                break;
            }
        }
    }
    for (Voice& voice : _oneShots) {
        const double step = StepOf(*voice.Clip, outputRate);
        const auto end = static_cast<double>(voice.Clip->SampleCount());
        for (float& out : mono) {
            if (voice.Position >= end) break;
            out += voice.Clip->Interpolated(voice.Position, false) * gain * voice.Gain;
            voice.Position += step;
        }
    }
    std::erase_if(_oneShots,
                  [](const Voice& voice) { return voice.Position >= static_cast<double>(voice.Clip->SampleCount()); });
}

void AudioChannel::Skip(int64_t frames, int outputRate) {
    if (_playing && Clip) {
        if (!AdvanceMain(StepOf(*Clip, outputRate) * static_cast<double>(frames))) EndMain();
    }
    for (Voice& voice : _oneShots) voice.Position += StepOf(*voice.Clip, outputRate) * static_cast<double>(frames);
    std::erase_if(_oneShots,
                  [](const Voice& voice) { return voice.Position >= static_cast<double>(voice.Clip->SampleCount()); });
}

} // namespace Engine
