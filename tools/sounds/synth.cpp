/*
 * Makes sounds as buffers of float samples, shapes them and writes them as WAV files. The
 * generators fill a buffer of the asked length, most of them multiplying a wave or filtered noise
 * by Envelope; Mallet and Pad are built from Tone. Mix layers buffers, and Reverberate, Normalize,
 * FadeOut and MakeLoop change one in place. Samples may pass 1 while layers add up, so Normalize
 * belongs after mixing and echo, and WriteWav clamps what is left. Randomness comes from a seeded
 * Dice, so equal arguments give equal sounds.
 */
#include "tools/sounds/synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <numbers>
#include <stdexcept>

namespace Sounds {
namespace {

constexpr double TwoPi = 2 * std::numbers::pi;

/// Rises over `attack`, then falls to a third in every `decay`.
double Envelope(double t, double attack, double decay, double length) {
    if (t < 0 || t >= length) return 0;
    // An attack of 0 starts at full level and a decay of 0 holds it, and both tests also avoid a
    // division by zero. With an attack of 0.01 and a decay of 0.1, the level at 0.11 seconds is
    // about 0.37.
    const double rise = attack > 0 ? std::min(t / attack, 1.0) : 1.0;
    const double fall = decay > 0 ? std::exp(-std::max(t - attack, 0.0) / decay) : 1.0;
    // The last few milliseconds close softly, so that nothing clicks.
    const double close = std::min((length - t) / 0.004, 1.0);
    return rise * fall * close;
}

/// A simple resonant band-pass, as two one-pole filters.
struct Band {
    // The filter's memory between samples, so each sound needs a fresh Band.
    double LowState = 0;
    double HighState = 0;

    float Run(float input, double lowCut, double highCut, int rate) {
        const double highAlpha = 1 - std::exp(-TwoPi * highCut / rate);
        const double lowAlpha = 1 - std::exp(-TwoPi * lowCut / rate);
        // The first filter drops what lies above highCut, the second follows what lies below
        // lowCut, and the difference is the band between them. The factors are worked out anew for
        // each sample because Sweep moves the cuts as it goes.
        LowState += highAlpha * (input - LowState);
        HighState += lowAlpha * (LowState - HighState);
        return static_cast<float>(LowState - HighState);
    }
};

void PutU32(std::ofstream& out, uint32_t value) {
    // Lowest byte first, as WAV wants it, whatever the byte order of the machine.
    for (int byte = 0; byte < 4; ++byte) out.put(static_cast<char>((value >> (8 * byte)) & 0xFF));
}

void PutU16(std::ofstream& out, uint16_t value) {
    out.put(static_cast<char>(value & 0xFF));
    out.put(static_cast<char>(value >> 8));
}

} // namespace

// A negative length gives an empty buffer, and a fraction of a sample is dropped.
Buffer::Buffer(int rate, double seconds)
    : Rate(rate), Samples(static_cast<std::size_t>(std::max(seconds, 0.0) * rate)) {}

void Buffer::Mix(const Buffer& other, double at, float gain) {
    // A negative start counts as 0. The buffer grows when the other reaches past its end and never
    // shrinks. The other's Rate isn't looked at, so both must share one.
    const auto start = static_cast<std::size_t>(std::max(at, 0.0) * Rate);
    if (Samples.size() < start + other.Samples.size()) Samples.resize(start + other.Samples.size());
    for (std::size_t index = 0; index < other.Samples.size(); ++index)
        Samples[start + index] += other.Samples[index] * gain;
}

float Dice::Noise() {
    // The arithmetic wraps at 32 bits by design, which makes the sequence depend on the seed
    // alone. The next two lines scramble a copy and leave the state as it is.
    _state = _state * 747796405u + 2891336453u;
    uint32_t word = ((_state >> ((_state >> 28) + 4)) ^ _state) * 277803737u;
    word = (word >> 22) ^ word;
    return static_cast<float>(word) / 2147483648.0f - 1;
}

int Dice::Pick(int count) {
    // The largest words round up to exactly 1 as floats, which would give `count` itself; the min
    // keeps the result below it.
    return std::min(static_cast<int>((Noise() + 1) * 0.5f * static_cast<float>(count)), count - 1);
}

double MidiToHertz(double note) {
    // Note 69 is 440 Hz and 12 notes double it, so note 60 gives about 261.6 Hz.
    return 440 * std::pow(2.0, (note - 69) / 12);
}

Buffer Tone(int rate, const ToneSpec& spec) {
    Buffer out(rate, spec.Seconds);
    // An EndHertz of 0 means no glide.
    const double endHertz = spec.EndHertz > 0 ? spec.EndHertz : spec.Hertz;
    double phase = 0;
    // Glides sound natural when they are even in pitch, not in hertz.
    const double glide =
        std::pow(endHertz / spec.Hertz, 1.0 / std::max<double>(1, static_cast<double>(out.Samples.size())));
    double glided = spec.Hertz;
    for (std::size_t index = 0; index < out.Samples.size(); ++index) {
        const double t = static_cast<double>(index) / rate;
        double hertz = glided;
        glided *= glide;
        // Vibrato bends a copy of the pitch, so it doesn't build up in the glide.
        if (spec.VibratoDepth > 0) hertz *= 1 + spec.VibratoDepth * std::sin(TwoPi * spec.VibratoHertz * t);
        // The phase is summed sample by sample; taking it from t and the current pitch would make
        // the wave jump as the pitch moves.
        phase += TwoPi * hertz / rate;

        double value = 0;
        for (std::size_t partial = 0; partial < spec.Partials.size(); ++partial) {
            const double harmonic = static_cast<double>(partial + 1);
            // Partials near half the rate are left out, since above it they would fold back as
            // false tones. At 44100 the limit is about 20045 Hz.
            if (hertz * harmonic < rate / 2.2) value += spec.Partials[partial] * std::sin(phase * harmonic);
        }
        out.Samples[index] = static_cast<float>(value * Envelope(t, spec.Attack, spec.Decay, spec.Seconds));
    }
    return out;
}

Buffer Bell(int rate, double hertz, double seconds, double brightness) {
    Buffer out(rate, seconds);
    const double modulator = hertz * 3.5;
    for (std::size_t index = 0; index < out.Samples.size(); ++index) {
        const double t = static_cast<double>(index) / rate;
        // The depth of the modulation dies away faster than the sound, so a bell strikes bright
        // and ends almost pure. The 2.01 in the next voice is slightly off the octave, which makes
        // it beat.
        const double index_ = brightness * std::exp(-t / (seconds * 0.25));
        const double value = std::sin(TwoPi * hertz * t + index_ * std::sin(TwoPi * modulator * t)) +
                             0.25 * std::sin(TwoPi * hertz * 2.01 * t) * std::exp(-t / (seconds * 0.15));
        out.Samples[index] = static_cast<float>(0.6 * value * Envelope(t, 0.002, seconds * 0.3, seconds));
    }
    return out;
}

Buffer Pluck(int rate, double hertz, double seconds, uint32_t seed, float damping) {
    Buffer out(rate, seconds);
    // The delay line's length sets the pitch, in whole samples: 22050 / 440 gives 50, which sounds
    // at 441 Hz. At least 2 are needed for a neighbour to average with.
    const auto period = std::max<std::size_t>(2, static_cast<std::size_t>(rate / hertz));
    std::vector<float> line(period);
    Dice dice(seed);
    // A softened burst makes a rounder string than raw noise.
    float previous = 0;
    for (float& sample : line) {
        previous = 0.5f * previous + 0.5f * dice.Noise();
        sample = previous;
    }
    std::size_t at = 0;
    for (std::size_t index = 0; index < out.Samples.size(); ++index) {
        const std::size_t next = (at + 1) % period;
        const float sample = line[at];
        // Averaging with the next sample wears down high frequencies first, as on a real string,
        // and damping below 1 lets the rest die out. That is why the envelope below has no decay.
        line[at] = damping * 0.5f * (line[at] + line[next]);
        at = next;
        const double t = static_cast<double>(index) / rate;
        out.Samples[index] = static_cast<float>(sample * Envelope(t, 0.001, 0, seconds));
    }
    return out;
}

Buffer Mallet(int rate, double hertz, double seconds) {
    Buffer body = Tone(
        rate,
        {.Hertz = hertz, .Seconds = seconds, .Attack = 0.002, .Decay = seconds * 0.25, .Partials = {1, 0, 0, 0.18}});
    // A knock of at most 80 ms, at 3.93 times the pitch and so just off the body's fourth partial,
    // gives the sound of the strike.
    const Buffer knock =
        Tone(rate, {.Hertz = hertz * 3.93, .Seconds = std::min(seconds, 0.08), .Attack = 0.001, .Decay = 0.015});
    body.Mix(knock, 0, 0.3f);
    return body;
}

Buffer Pad(int rate, const std::vector<double>& hertz, double seconds, double attack, double release) {
    Buffer out(rate, seconds);
    constexpr std::array detune{-0.004, 0.0, 0.005};
    for (const double note : hertz) {
        // These are ratios: 440 Hz becomes about 438.2, 440 and 442.2. The slow beating between
        // the three voices makes the pad wide, and each gets a third of the level.
        for (const double cents : detune) {
            const Buffer voice = Tone(rate, {.Hertz = note * (1 + cents),
                                             .Seconds = seconds,
                                             .Attack = attack,
                                             .Decay = 0,
                                             .Partials = {1, 0.3f, 0.12f},
                                             .VibratoHertz = 4.5,
                                             .VibratoDepth = 0.0015});
            out.Mix(voice, 0, 1.0f / 3);
        }
    }
    // The voices hold their level, so this fade is the pad's release.
    FadeOut(out, release);
    return out;
}

Buffer Noise(int rate, double seconds, double lowHertz, double highHertz, double attack, double decay, uint32_t seed) {
    Buffer out(rate, seconds);
    Dice dice(seed);
    Band band;
    for (std::size_t index = 0; index < out.Samples.size(); ++index) {
        const double t = static_cast<double>(index) / rate;
        out.Samples[index] =
            static_cast<float>(band.Run(dice.Noise(), lowHertz, highHertz, rate) * Envelope(t, attack, decay, seconds));
    }
    return out;
}

Buffer Sweep(int rate, double seconds, double fromHertz, double toHertz, uint32_t seed) {
    Buffer out(rate, seconds);
    Dice dice(seed);
    Band band;
    for (std::size_t index = 0; index < out.Samples.size(); ++index) {
        const double t = static_cast<double>(index) / rate;
        // Moves evenly in pitch: from 500 to 2400 Hz the middle is about 1095, not 1450. Neither
        // end may be 0.
        const double centre = fromHertz * std::pow(toHertz / fromHertz, t / seconds);
        const double swell = std::sin(std::numbers::pi * t / seconds);
        out.Samples[index] = static_cast<float>(band.Run(dice.Noise(), centre * 0.6, centre * 1.6, rate) * swell);
    }
    return out;
}

void Reverberate(Buffer& buffer, float wet, double roomSeconds) {
    const int rate = buffer.Rate;
    // Silence is added first, so that the echoes have room to ring out.
    buffer.Samples.resize(buffer.Samples.size() + static_cast<std::size_t>(roomSeconds * rate));
    constexpr std::array combMs{29.7, 37.1, 41.1, 43.7};
    constexpr std::array allPassMs{5.0, 1.7};
    std::vector<float> echoes(buffer.Samples.size());
    for (const double ms : combMs) {
        const auto delay = static_cast<std::size_t>(ms * rate / 1000);
        // Chosen so that an echo falls to a thousandth after roomSeconds, whatever the delay. For
        // 29.7 ms and 0.6 seconds that is about 20 rounds at a feedback of 0.71. The uneven delays
        // keep the four lines from falling into step.
        const auto feedback = static_cast<float>(std::pow(0.001, ms / 1000 / roomSeconds));
        std::vector<float> line(delay);
        float damped = 0;
        for (std::size_t index = 0; index < buffer.Samples.size(); ++index) {
            float& slot = line[index % delay];
            // Each round loses some treble, so the tail grows darker.
            damped = 0.7f * slot + 0.3f * damped;
            echoes[index] += slot * 0.25f;
            slot = buffer.Samples[index] + damped * feedback;
        }
    }
    // These run one after the other on the summed echoes and smear them into a denser tail.
    for (const double ms : allPassMs) {
        const auto delay = static_cast<std::size_t>(ms * rate / 1000);
        std::vector<float> line(delay);
        for (std::size_t index = 0; index < echoes.size(); ++index) {
            float& slot = line[index % delay];
            const float delayed = slot;
            slot = echoes[index] + 0.5f * delayed;
            echoes[index] = delayed - 0.5f * slot;
        }
    }
    // The dry sound keeps its full level and the echo is added to it, so the peak can rise.
    for (std::size_t index = 0; index < buffer.Samples.size(); ++index) buffer.Samples[index] += wet * echoes[index];
}

void Normalize(Buffer& buffer, float peak) {
    float loudest = 0;
    for (const float sample : buffer.Samples) loudest = std::max(loudest, std::abs(sample));
    // A silent or empty buffer has no peak to divide by and stays as it is.
    if (loudest <= 0) return;
    for (float& sample : buffer.Samples) sample *= peak / loudest;
}

void FadeOut(Buffer& buffer, double seconds) {
    // A fade longer than the sound covers all of it, and a length of 0 does nothing.
    const auto length = std::min(buffer.Samples.size(), static_cast<std::size_t>(seconds * buffer.Rate));
    const std::size_t start = buffer.Samples.size() - length;
    for (std::size_t index = 0; index < length; ++index) {
        buffer.Samples[start + index] *= 1 - static_cast<float>(index) / static_cast<float>(length);
    }
}

void MakeLoop(Buffer& buffer, double seconds) {
    const auto overlap = static_cast<std::size_t>(seconds * buffer.Rate);
    if (overlap * 2 >= buffer.Samples.size()) throw std::invalid_argument("A loop must be longer than its seam.");

    const std::size_t tail = buffer.Samples.size() - overlap;
    for (std::size_t index = 0; index < overlap; ++index) {
        const float blend = static_cast<float>(index) / static_cast<float>(overlap);
        // The beginning fades in while the cut-off end fades out over it. The first sample is then
        // exactly the one that followed the last sample kept, so the jump back can't be heard.
        // With 14 seconds and a seam of 2, 12 remain.
        buffer.Samples[index] = buffer.Samples[index] * blend + buffer.Samples[tail + index] * (1 - blend);
    }
    buffer.Samples.resize(tail);
}

void WriteWav(const std::string& path, const Buffer& buffer) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) throw std::runtime_error("Cannot write " + path);

    // Two bytes a sample, one channel. The size in the RIFF header leaves out its own first 8
    // bytes, so the 44 bytes of header count as 36.
    const auto bytes = static_cast<uint32_t>(buffer.Samples.size() * 2);
    out.write("RIFF", 4);
    PutU32(out, 36 + bytes);
    out.write("WAVEfmt ", 8);
    PutU32(out, 16);
    PutU16(out, 1);
    PutU16(out, 1);
    PutU32(out, static_cast<uint32_t>(buffer.Rate));
    PutU32(out, static_cast<uint32_t>(buffer.Rate * 2));
    PutU16(out, 2);
    PutU16(out, 16);
    out.write("data", 4);
    PutU32(out, bytes);
    for (const float sample : buffer.Samples) {
        // Without the clamp, a sample beyond 1 would wrap round to the other sign and crackle. The
        // cast through int16_t keeps the bits of negative values.
        PutU16(out, static_cast<uint16_t>(static_cast<int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767))));
    }
    if (!out) throw std::runtime_error("Cannot write " + path);
}

} // namespace Sounds
