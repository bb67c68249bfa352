/*
 * Measures a recording of the mix: how loud a stretch is, and how strongly given clips sound in
 * it. The object is attached to the audio engine for as long as it lives. `Gains` renders the
 * clips as they should sound, tries the mix at every shift within the slack, lets `FitGains` find
 * the best gains for each shift, and keeps those that leave the least of the mix unexplained.
 * `FitGains` in turn calls `Solve` until no gain is negative.
 */
#include "engine/audio/audio_capture.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_engine.h"
#include "sdk/core/exceptions.h"

namespace Engine {
namespace {

/// Solves the small symmetric system by elimination, for the voices in `active` alone; the others, and a voice that is
/// silent throughout, get 0.
std::vector<double> Solve(std::vector<std::vector<double>> matrix, std::vector<double> values,
                          const std::vector<bool>& active) {
    const std::size_t size = values.size();
    std::vector<double> result(size, 0);
    std::vector<bool> usable = active;
    for (std::size_t pivot = 0; pivot < size; ++pivot) {
        // A pivot near 0 also means that earlier voices already account for this one. Of two equal
        // clips, with a matrix of all 4s and the values 8 and 8, the second is left with 0 and
        // dropped, and the first gets 8 / 4 = 2.
        if (!usable[pivot] || matrix[pivot][pivot] <= 1e-12) {
            usable[pivot] = false;
            continue;
        }
        for (std::size_t row = pivot + 1; row < size; ++row) {
            if (!usable[row]) continue;
            const double factor = matrix[row][pivot] / matrix[pivot][pivot];
            for (std::size_t column = pivot; column < size; ++column)
                matrix[row][column] -= factor * matrix[pivot][column];
            values[row] -= factor * values[pivot];
        }
    }
    // Backwards, because each row needs the results of the voices after it. With the rows (2, 1)
    // and (1, 2) and the values 4 and 5, elimination leaves 1.5 and 3 for the second voice, hence
    // 2; the first is then (4 - 2) / 2 = 1.
    for (std::size_t pivot = size; pivot-- > 0;) {
        if (!usable[pivot]) continue;
        double sum = values[pivot];
        for (std::size_t column = pivot + 1; column < size; ++column) {
            if (usable[column]) sum -= matrix[pivot][column] * result[column];
        }
        result[pivot] = sum / matrix[pivot][pivot];
    }
    return result;
}

/// The least-squares gains, none below 0: a sound is never mixed in upside down, and a wave that matches the mix
/// upside down, half a period off, is no sign of it.
std::vector<double> FitGains(const std::vector<std::vector<double>>& gram, const std::vector<double>& products) {
    std::vector<bool> active(products.size(), true);
    // Ends because each further round has dropped at least one voice, whose gain is 0 from then
    // on. The rest must be solved again: with the rows (1, 0.5) and (0.5, 1) and the products 1
    // and 0.2, the gains are 1.2 and -0.4, and without the second voice the first becomes 1.
    for (;;) {
        std::vector<double> gains = Solve(gram, products, active);
        bool dropped = false;
        for (std::size_t voice = 0; voice < gains.size(); ++voice) {
            if (gains[voice] >= 0) continue;
            active[voice] = false;
            dropped = true;
        }
        if (!dropped) return gains;
    }
}

} // namespace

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
        // Cut to a whole frame before the channels are multiplied in, so that a stretch never
        // begins between the samples of one frame. Times before the start count as 0, and times
        // past the end as the end.
        const auto frame = static_cast<std::size_t>(std::max(seconds, 0.0) * AudioEngine::SampleRate);
        return std::min(frame * AudioEngine::Channels, _samples.size());
    };
    const std::size_t begin = index(from);
    // A stretch that ends before it begins is empty, and `Rms` and `Peak` give 0 for it.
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

std::vector<float> AudioCapture::Gains(std::span<const CapturedVoice> voices, double from, double to,
                                       double slack) const {
    constexpr double Rate = AudioEngine::SampleRate;
    const auto first = static_cast<int64_t>(std::max(from, 0.0) * Rate);
    const int64_t count = std::max<int64_t>(0, static_cast<int64_t>(to * Rate) - first);
    const auto reach = static_cast<int64_t>(slack * Rate);
    const auto frames = static_cast<int64_t>(_samples.size() / AudioEngine::Channels);
    // Both sides of the mix are the same; the left one is enough.
    const auto mixAt = [&](int64_t frame) {
        // Frames outside the recording count as silence, so a shift may reach past either end. The
        // index relies on two interleaved channels.
        return frame < 0 || frame >= frames ? 0.0 : static_cast<double>(_samples[static_cast<std::size_t>(frame) * 2]);
    };

    // Each clip as a channel renders it from its start: one step of the clip's own rate per frame of the mix.
    std::vector<std::vector<double>> clips;
    for (const CapturedVoice& voice : voices) {
        if (!voice.Clip) throw Vantor::InvalidOperationException("A captured voice needs a clip.");
        const double step = voice.Clip->SampleRate() / Rate;
        const double startFrame = voice.StartsAt * Rate;
        std::vector<double>& clip = clips.emplace_back(static_cast<std::size_t>(count));
        for (int64_t frame = 0; frame < count; ++frame) {
            // A clip of half the mix's rate has a step of 0.5, so ten frames after its start it is
            // read at position 5. The start is not rounded to a frame, and before it the voice is
            // silent.
            const double position = (static_cast<double>(first + frame) - startFrame) * step;
            clip[static_cast<std::size_t>(frame)] = position < 0 ? 0 : voice.Clip->Interpolated(position, false);
        }
    }
    const std::size_t size = clips.size();
    // Holds the product of every pair of clips. The shifts below move the mix and not the clips,
    // so this is computed once for all of them.
    std::vector<std::vector<double>> gram(size, std::vector<double>(size, 0));
    for (std::size_t a = 0; a < size; ++a) {
        for (std::size_t b = a; b < size; ++b) {
            double sum = 0;
            for (int64_t frame = 0; frame < count; ++frame) {
                sum += clips[a][static_cast<std::size_t>(frame)] * clips[b][static_cast<std::size_t>(frame)];
            }
            gram[a][b] = gram[b][a] = sum;
        }
    }

    std::vector<double> best(size, 0);
    double bestResidual = std::numeric_limits<double>::infinity();
    // All voices share one shift, and a positive one finds them later in the mix than stated. A
    // reach of 2 tries five shifts, from -2 to 2.
    for (int64_t shift = -reach; shift <= reach; ++shift) {
        std::vector<double> products(size, 0);
        double energy = 0;
        for (int64_t frame = 0; frame < count; ++frame) {
            const double mix = mixAt(first + frame + shift);
            energy += mix * mix;
            for (std::size_t voice = 0; voice < size; ++voice) {
                products[voice] += mix * clips[voice][static_cast<std::size_t>(frame)];
            }
        }
        const std::vector<double> gains = FitGains(gram, products);
        // The energy of the mix minus the scaled clips, worked out from the sums without another
        // pass over the frames. With an energy of 9, a product of 6 and a clip energy of 4, the
        // gain is 1.5 and 9 - 18 + 9 = 0 remains: a perfect match.
        double residual = energy;
        for (std::size_t a = 0; a < size; ++a) {
            residual -= 2 * gains[a] * products[a];
            for (std::size_t b = 0; b < size; ++b) residual += gains[a] * gram[a][b] * gains[b];
        }
        // Among equal residuals the earliest shift stays. An empty stretch leaves every gain at 0.
        if (residual < bestResidual) {
            bestResidual = residual;
            best = gains;
        }
    }
    return {best.begin(), best.end()};
}

} // namespace Engine
