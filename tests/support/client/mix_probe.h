// Listens to the game's mix as a person would, by its samples alone: how loud the game's own sounds and its music are
// heard in it. It captures from its start and notes when each sound effect began, so that a test can look for that
// sound's waveform where it should be.
//
//     MixProbe mix;
//     const double at = mix.Now();
//     Click("Settings");
//     Advance(0.3);
//     EXPECT_NEAR(mix.Heard({AudioTags::SfxButtonClick01}, at)[0], 1, 0.3);
#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

#include "client/ui/sound/audio_tags.h"
#include "engine/audio/audio_capture.h"
#include "sdk/core/events/subscription.h"

namespace Engine {
class AudioChannel;
}

namespace Client {

class DualAudioSource;

class MixProbe {
public:
    /// Made after the game has started, which restarts the sound.
    MixProbe();

    const Engine::AudioCapture& Capture() const { return _capture; }
    /// Seconds captured so far; a sound started now begins to sound there.
    double Now() const { return _capture.Seconds(); }
    struct Start {
        AudioTags Tag{};
        double At = 0;
        /// The gain that the tag's channel played at then, its mixer included.
        float Gain = 0;
    };
    /// Each sound effect that began, in order.
    const std::vector<Start>& Starts() const { return _starts; }
    /// When the tag last began, or -1.
    double LastStartOf(AudioTags tag) const;

    /// How loud each tag's sound is heard over its first `seconds` from `at`, where they all began, as a share of the
    /// gain that its channel played at then (or plays at now, for a tag that did not begin then): near 1 when heard as
    /// played, near 0 when not heard at all. With a slack, they may have begun that many seconds earlier or later.
    std::vector<float> Heard(std::initializer_list<AudioTags> tags, double at, double seconds = 0.2,
                             double slack = 0) const;
    /// How loud the two versions of a pair's music are heard between the two times, as the gains that they are mixed
    /// at. The pair must have played on since `from`.
    std::pair<float, float> MusicHeard(const DualAudioSource& pair, double from, double to) const;
    /// The gain that a channel plays at now, its mixer included.
    static float GainOf(const Engine::AudioChannel& channel);

private:
    Engine::AudioCapture _capture;
    std::vector<Start> _starts;
    Vantor::Subscription _played;
};

} // namespace Client
