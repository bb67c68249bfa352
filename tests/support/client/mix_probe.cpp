/*
 * Measures how loud chosen clips are in the captured mix and relates that to the gain of their
 * channels. The subscription made in the constructor records a start, with its capture time and
 * gain, when the playback reports one. Heard later looks these records up by tag and time, while
 * MusicHeard instead works back from each channel's current position.
 */
#include "tests/support/client/mix_probe.h"

#include <algorithm>
#include <ranges>
#include <stdexcept>

#include "client/audio/audio_playback.h"
#include "client/audio/game_sounds.h"
#include "client/audio/music/dual_audio_source.h"
#include "engine/audio/audio_channel.h"
#include "sdk/core/enum.h"

namespace Client {
namespace {

/// A music channel's position is whole samples of its clip, which can be two frames of the mix off.
constexpr double MusicSlackSeconds = 0.0002;

// Puts the clip's first sample on the capture's clock: 24000 samples into a 48000 Hz clip at
// second 5 gives 4.5. The channel must have a clip.
Engine::CapturedVoice VoiceOf(const Engine::AudioChannel& channel, double now) {
    return {channel.Clip.get(), now - static_cast<double>(channel.TimeSamples()) / channel.Clip->SampleRate()};
}

} // namespace

MixProbe::MixProbe() {
    AudioPlayback* player = AudioPlayback::Singleton();
    if (!player) throw std::logic_error("The mix is probed in a running game.");
    // The handler keeps `this`, so the probe must stay at its address while subscribed.
    _played = player->Played.Subscribe([this, player](AudioTags tag) {
        const Engine::AudioChannel* channel = player->ChannelOf(tag);
        _starts.push_back({tag, Now(), channel ? GainOf(*channel) : 0});
    });
}

double MixProbe::LastStartOf(AudioTags tag) const {
    for (const Start& start : _starts | std::views::reverse) {
        if (start.Tag == tag) return start.At;
    }
    return -1;
}

float MixProbe::GainOf(const Engine::AudioChannel& channel) {
    if (channel.Mute) return 0;
    const float group = channel.Output.Mixer ? channel.Output.Mixer->GroupGain(channel.Output.Group) : 1;
    return channel.Volume * group;
}

std::vector<float> MixProbe::Heard(std::initializer_list<AudioTags> tags, double at, double seconds,
                                   double slack) const {
    AudioPlayback& player = *AudioPlayback::Singleton();
    // The voices hold raw pointers, so this list keeps the clips alive during the measurement.
    std::vector<std::shared_ptr<const Engine::AudioClip>> clips;
    std::vector<Engine::CapturedVoice> voices;
    double length = seconds;
    for (const AudioTags tag : tags) {
        clips.push_back(GameSounds::Find(std::string(Vantor::EnumToString(tag))));
        if (!clips.back()) throw std::logic_error("The game has no sound for that tag.");
        voices.push_back({clips.back().get(), at});
        // The shortest clip limits the window for all: 0.2 s asked of a 0.12 s clip measures 0.12
        // s.
        length = std::min(length, static_cast<double>(clips.back()->SampleCount()) / clips.back()->SampleRate());
    }
    const std::vector<float> gains = _capture.Gains(voices, at, at + length, slack);

    std::vector<float> shares;
    for (std::size_t index = 0; index < gains.size(); ++index) {
        const AudioTags tag = std::data(tags)[index];
        // The times are compared exactly, so `at` must equal the recorded start; otherwise the
        // channel's present gain is used.
        const auto began =
            std::ranges::find_if(_starts, [&](const Start& start) { return start.Tag == tag && start.At == at; });
        const Engine::AudioChannel* channel = player.ChannelOf(tag);
        const float full = began != _starts.end() ? began->Gain : channel ? GainOf(*channel) : 0;
        // A measured 0.3 at a gain of 0.6 gives 0.5; without a gain the measured value is returned
        // undivided.
        shares.push_back(full > 0 ? gains[index] / full : gains[index]);
    }
    return shares;
}

std::pair<float, float> MixProbe::MusicHeard(const DualAudioSource& pair, double from, double to) const {
    std::vector<Engine::CapturedVoice> voices;
    for (const Engine::AudioChannel* channel : {&pair.item1, &pair.item2}) {
        if (channel->Clip && channel->IsPlaying()) voices.push_back(VoiceOf(*channel, Now()));
    }
    if (voices.empty()) return {0, 0};

    const std::vector<float> gains = _capture.Gains(voices, from, to, MusicSlackSeconds);
    // Stopped channels add no voice, so the first gain is then item2's.
    if (!pair.item1.IsPlaying()) return {0, gains[0]};
    return {gains[0], gains.size() > 1 ? gains[1] : 0};
}

} // namespace Client
