#include "engine/audio/audio_capture.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_engine.h"
#include "sdk/core/exceptions.h"

namespace Engine {

AudioCapture::AudioCapture() {
    AudioEngine::Instance().Attach(this);
}

AudioCapture::~AudioCapture() {
    AudioEngine::Instance().Detach(this);
}

double AudioCapture::Seconds() const {
    return static_cast<double>(_samples.size()) / (AudioEngine::SampleRate * AudioEngine::Channels);
}

std::span<const float> AudioCapture::Between(double from, double to) const {
    const auto index = [this](double seconds) {
        const auto frame = static_cast<std::size_t>(std::max(seconds, 0.0) * AudioEngine::SampleRate);
        return std::min(frame * AudioEngine::Channels, _samples.size());
    };
    const std::size_t begin = index(from);
    const std::size_t end = std::max(begin, index(to));
    return std::span<const float>(_samples).subspan(begin, end - begin);
}

float AudioCapture::Rms(double from, double to) const {
    const std::span<const float> samples = Between(from, to);
    if (samples.empty()) return 0;

    double sum = 0;
    for (const float sample : samples) sum += static_cast<double>(sample) * sample;
    return static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
}

float AudioCapture::Peak(double from, double to) const {
    float peak = 0;
    for (const float sample : Between(from, to)) peak = std::max(peak, std::abs(sample));
    return peak;
}

} // namespace Engine
