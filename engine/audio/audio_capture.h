// Keeps the game's mixed sound while it lives, so that a test can tell what sounded and how loud. Only one at a time,
// and within one application: a restart of the game starts its sound anew, without the capture.
#pragma once

#include <span>
#include <vector>

namespace Engine {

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
    void Clear() { _samples.clear(); }

    void Append(std::span<const float> stereo) { _samples.insert(_samples.end(), stereo.begin(), stereo.end()); }

private:
    std::span<const float> Between(double from, double to) const;

    std::vector<float> _samples;
};

} // namespace Engine
