// A playback channel: one clip that plays, loops and stops, and any number of one-shots over it, at one volume, into
// one group of a mixer. A channel takes part in the mix for as long as it exists.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"

namespace Engine {

struct AudioOutputGroup {
    std::shared_ptr<AudioMixer> Mixer;
    int Group = -1;
};

class AudioChannel {
public:
    AudioChannel();
    ~AudioChannel();
    AudioChannel(const AudioChannel&) = delete;
    AudioChannel& operator=(const AudioChannel&) = delete;

    /// Where it plays into. Without a group a channel plays at its own volume alone.
    AudioOutputGroup Output;
    std::shared_ptr<const AudioClip> Clip;
    bool Loop = false;
    /// From 0 to 1.
    float Volume = 1;
    /// Silences the channel; what it plays goes on.
    bool Mute = false;

    /// Plays `Clip` from its start; nothing without a clip.
    void Play();
    /// Stops the clip and every one-shot.
    void Stop();
    /// Whether the clip plays; one-shots do not count.
    bool IsPlaying() const { return _playing; }
    /// Plays the clip once, over whatever plays already.
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1);
    /// Whether anything can be heard from the channel, one-shots included, were it not muted.
    bool IsSounding() const { return _playing || !_oneShots.empty(); }

    /// The play position of `Clip`, in its own samples.
    int64_t TimeSamples() const { return static_cast<int64_t>(_position); }

    /// Adds `frames` of the channel's sound, at `outputRate`, to `mono`, and moves on.
    void Render(std::span<float> mono, int outputRate);
    /// Moves on as `Render` does, without making a sound.
    void Skip(int64_t frames, int outputRate);

private:
    struct Voice {
        std::shared_ptr<const AudioClip> Clip;
        double Position = 0;
        float Gain = 1;
    };

    float Gain() const;
    bool AdvanceMain(double step);
    void EndMain();

    double _position = 0;
    bool _playing = false;
    std::vector<Voice> _oneShots;
};

} // namespace Engine
