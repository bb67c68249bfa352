// The game's sound output: every channel and mixer, mixed into one stereo stream, and the audio clock, which counts
// the seconds of that stream. A device plays the stream where the launcher asks for one and the machine has one;
// elsewhere the stream follows the frames in silence, and an `AudioCapture` can keep it for a test to measure.
#pragma once

#include <QString>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/audio_mixer.h"
#include "sdk/core/events/event.h"
#include "sdk/core/events/subscription.h"

namespace Engine {

class AudioChannel;
class AudioCapture;
class AudioDeviceOutput;

class AudioEngine {
public:
    static constexpr int SampleRate = 44100;
    static constexpr int Channels = 2;

    static AudioEngine& Instance();
    AudioEngine();
    ~AudioEngine();

    /// Plays through the machine's default device from now on. False, and silence as before, where there is none.
    static bool UseDevice();
    bool IsOnDevice() const { return _device != nullptr; }
    /// Whether the machine's sound is muted, as far as the game knows. A desktop has no mute switch that the game
    /// can see, so this is false unless set, as a test does to play a muted phone.
    bool IsDeviceMuted() const { return _deviceMuted; }
    void SetDeviceMuted(bool muted) { _deviceMuted = muted; }

    /// Raised when the machine's sound devices change while the game plays on one, with whether the default device
    /// is another one now.
    Vantor::Event<bool> ConfigurationChanged;

    /// Seconds of sound mixed so far.
    double Now() const { return static_cast<double>(_frames) / SampleRate; }

    /// Makes a mixer, or gives the one that has that name already.
    std::shared_ptr<AudioMixer> AddMixer(AudioMixerInfo info);
    std::shared_ptr<AudioMixer> FindMixer(const std::string& name) const;

    /// Mixes the next frames into `stereo` (two values a frame, from -1 to 1) and moves the clock on.
    void Render(std::span<float> stereo);
    /// Moves everything on by that many frames without mixing.
    void Skip(int64_t frames);

    /// Whether any channel has something to play; a muted one counts too.
    bool IsSounding() const;

    // For channels and captures themselves.
    void Register(AudioChannel* channel);
    void Unregister(AudioChannel* channel);
    void Attach(AudioCapture* capture) { _capture = capture; }
    void Detach(AudioCapture* capture);

private:
    void DropDevice();
    void OnFrame();
    void AdvanceMixers(int64_t frames);

    std::vector<AudioChannel*> _channels;
    std::map<std::string, std::shared_ptr<AudioMixer>> _mixers;
    int64_t _frames = 0;
    /// Frames that a frame of the game owes the stream, kept in fractions so that the clock does not drift.
    double _owedFrames = 0;
    std::vector<float> _mono;
    AudioCapture* _capture = nullptr;
    bool _deviceMuted = false;
    std::unique_ptr<AudioDeviceOutput> _device;
    Vantor::Subscription _frameListener;
};

} // namespace Engine
