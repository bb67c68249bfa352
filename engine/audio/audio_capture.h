// Keeps the game's mixed sound while it lives, so that a test can tell what sounded and how loud. Only one at a time,
// and within one application: a restart of the game starts its sound anew, without the capture.
#pragma once

#include <span>
#include <vector>

namespace Engine {

class AudioClip;

/// A clip that may sound in a capture, and the capture's time in seconds at which its first sample would sound; a
/// clip that began before the capture starts at a negative time.
struct CapturedVoice {
    const AudioClip* Clip = nullptr;
    double StartsAt = 0;
};

class AudioCapture {
public:
    AudioCapture();
    ~AudioCapture();
    AudioCapture(const AudioCapture&) = delete;
    AudioCapture& operator=(const AudioCapture&) = delete;

    /// Two values a frame, from the capture's start.
    const std::vector<float>& Samples() const { return _samples; }
    double Seconds() const;
    /// The root mean square of both channels between the two times since the capture's start.
    float Rms(double from, double to) const;
    float Peak(double from, double to) const;
    /// How loud each voice sounds between the two times, as the gain that its clip is mixed at: the least-squares fit
    /// of the mix by the clips, each resampled as a channel plays it. What else sounds adds little unless it resembles
    /// one of them, so a clip that is not heard comes out near 0 whatever else plays. Where the starts are known only
    /// roughly, the voices are tried together up to `slack` seconds earlier or later, and the closest fit counts.
    std::vector<float> Gains(std::span<const CapturedVoice> voices, double from, double to, double slack = 0) const;
    void Clear() { _samples.clear(); }

    void Append(std::span<const float> stereo) { _samples.insert(_samples.end(), stereo.begin(), stereo.end()); }

private:
    std::span<const float> Between(double from, double to) const;

    std::vector<float> _samples;
};

} // namespace Engine
