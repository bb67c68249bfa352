// The few instruments from which the game's sounds are made: tones, bells, plucked strings, mallets, pads and
// filtered noise, with a small room to play them in. Everything is computed, and the same input makes the same sound.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Sounds {

struct Buffer {
    int Rate = 44100;
    std::vector<float> Samples;

    explicit Buffer(int rate, double seconds = 0);
    double Seconds() const { return static_cast<double>(Samples.size()) / Rate; }
    /// Adds `other` (of the same rate) from `at` seconds on, growing as needed.
    void Mix(const Buffer& other, double at, float gain = 1);
};

/// A repeatable source of noise and choices.
class Dice {
public:
    explicit Dice(uint32_t seed) : _state(seed * 747796405u + 2891336453u) {}
    /// From -1 to 1.
    float Noise();
    /// From 0 up to but excluding `count`.
    int Pick(int count);

private:
    uint32_t _state;
};

double MidiToHertz(double note);

struct ToneSpec {
    double Hertz = 440;
    /// Where the pitch has glided to by the end; 0 keeps it.
    double EndHertz = 0;
    double Seconds = 0.3;
    double Attack = 0.005;
    /// The time in which the tone falls to a third; 0 holds it to the end.
    double Decay = 0.1;
    /// The strength of each partial, from the fundamental up.
    std::vector<float> Partials{1};
    double VibratoHertz = 0;
    double VibratoDepth = 0;
};

Buffer Tone(int rate, const ToneSpec& spec);
/// A struck metal bar: a frequency-modulated tone whose brightness fades with it.
Buffer Bell(int rate, double hertz, double seconds, double brightness = 2.5);
/// A plucked string, by a delay line that loses its highs.
Buffer Pluck(int rate, double hertz, double seconds, uint32_t seed, float damping = 0.996f);
/// A wooden bar struck with a soft mallet.
Buffer Mallet(int rate, double hertz, double seconds);
/// A held chord of soft, slightly detuned voices that swell and fade.
Buffer Pad(int rate, const std::vector<double>& hertz, double seconds, double attack, double release);
/// Noise through a band from `lowHertz` to `highHertz`, shaped by an attack and a decay like a tone's.
Buffer Noise(int rate, double seconds, double lowHertz, double highHertz, double attack, double decay, uint32_t seed);
/// Noise whose band sweeps from one centre to another: wind, swishes, whooshes.
Buffer Sweep(int rate, double seconds, double fromHertz, double toHertz, uint32_t seed);

/// A small room: the sound with its echoes, `wet` of them.
void Reverberate(Buffer& buffer, float wet, double roomSeconds = 1.2);
/// Scales the sound so that its loudest moment reaches `peak`.
void Normalize(Buffer& buffer, float peak);
void FadeOut(Buffer& buffer, double seconds);
/// Blends the end into the start, so that the sound loops without a seam, and shortens it by `seconds`.
void MakeLoop(Buffer& buffer, double seconds);

/// A 16-bit mono WAV file.
void WriteWav(const std::string& path, const Buffer& buffer);

} // namespace Sounds
