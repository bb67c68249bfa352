/*
 * Mixes the registered channels into one stereo stream and keeps their time when no device plays
 * it. An open device calls Render for the frames that it has room for. Without one, OnFrame turns
 * real time into frames and hands them to Skip, or to Render while a capture is set. Both paths
 * move channels, frame count and mixers on by the same number of frames.
 */
#include "engine/audio/audio_engine.h"

#include <algorithm>
#include <cmath>

#include "engine/app/service.h"
#include "engine/audio/audio_capture.h"
#include "engine/audio/audio_channel.h"
#include "engine/audio/audio_device_output.h"
#include "engine/frame/frame_clock.h"

namespace Engine {

AudioEngine& AudioEngine::Instance() {
    return Service<AudioEngine>();
}

AudioEngine::AudioEngine() : _frameListener(FrameClock::OnPhase(FramePhase::Begin, [this] { OnFrame(); })) {}

AudioEngine::~AudioEngine() = default;

bool AudioEngine::UseDevice() {
    AudioEngine& engine = Instance();
    if (engine._device) return true;

    // A failed open leaves this null, so OnFrame goes on keeping time and a later call tries
    // again.
    engine._device = AudioDeviceOutput::Open(engine);
    return engine._device != nullptr;
}

void AudioEngine::DropDevice() {
    _device.reset();
    _owedFrames = 0;
}

std::shared_ptr<AudioMixer> AudioEngine::AddMixer(AudioMixerInfo info) {
    // The first mixer of a name stays; the info passed later for the same name is ignored.
    if (auto found = FindMixer(info.Name)) return found;

    // Copied first, since the next line moves `info` away.
    const std::string name = info.Name;
    auto mixer = std::make_shared<AudioMixer>(std::move(info));
    _mixers.emplace(name, mixer);
    return mixer;
}

std::shared_ptr<AudioMixer> AudioEngine::FindMixer(const std::string& name) const {
    const auto found = _mixers.find(name);
    return found == _mixers.end() ? nullptr : found->second;
}

void AudioEngine::Render(std::span<float> stereo) {
    const std::size_t frames = stereo.size() / Channels;
    // Channels add to what is there, so each block has to start from zeros.
    _mono.assign(frames, 0.0f);
    // A channel may end itself or others while it plays; the copy keeps the walk valid.
    const std::vector<AudioChannel*> channels = _channels;
    for (AudioChannel* channel : channels) {
        // A channel destroyed during the walk is still in the copy; its pointer is only compared
        // here, not followed.
        if (std::ranges::find(_channels, channel) != _channels.end()) channel->Render(_mono, SampleRate);
    }
    for (std::size_t frame = 0; frame < frames; ++frame) {
        // Loud moments bend softly instead of clipping.
        const float sample = std::tanh(_mono[frame]);
        // A mix of 0.5 comes out near 0.46, and one of 2 near 0.96.
        stereo[2 * frame] = sample;
        stereo[2 * frame + 1] = sample;
    }
    if (_capture) _capture->Append(stereo);

    _frames += static_cast<int64_t>(frames);
    // Mixers move after the channels have read their gains, so a change in them is heard from the
    // next block.
    AdvanceMixers(static_cast<int64_t>(frames));
}

void AudioEngine::Skip(int64_t frames) {
    if (frames <= 0) return;

    for (AudioChannel* channel : _channels) channel->Skip(frames, SampleRate);
    _frames += frames;
    AdvanceMixers(frames);
}

bool AudioEngine::IsSounding() const {
    return std::ranges::any_of(_channels, &AudioChannel::IsSounding);
}

void AudioEngine::AdvanceMixers(int64_t frames) {
    const double seconds = static_cast<double>(frames) / SampleRate;
    for (auto& [name, mixer] : _mixers) mixer->Advance(seconds);
}

void AudioEngine::Register(AudioChannel* channel) {
    _channels.push_back(channel);
}

void AudioEngine::Unregister(AudioChannel* channel) {
    std::erase(_channels, channel);
}

void AudioEngine::Detach(AudioCapture* capture) {
    // A capture that is not the current one leaves the current one in place.
    if (_capture == capture) _capture = nullptr;
}

void AudioEngine::OnFrame() {
    if (_device && _device->HasFailed()) DropDevice();
    if (_device) return;

    _owedFrames += static_cast<double>(Time::RealDelta()) * SampleRate;
    const auto frames = static_cast<int64_t>(std::floor(_owedFrames));
    // The fraction is carried over, so that rounding loses no time: 735.6 owed gives 735 frames
    // now and leaves 0.6.
    _owedFrames -= static_cast<double>(frames);
    if (!_capture) {
        Skip(frames);
        return;
    }

    std::vector<float> stereo(static_cast<std::size_t>(frames) * Channels);
    Render(stereo);
}

} // namespace Engine
