// The cost of the game's sound on the house view: the garden's ambience and both versions of an in-game track loop,
// and now and then an effect plays over them. One iteration mixes what the device plays in 10 ms, so its time over
// 10 ms is the share of a core that the sound takes.
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/audio/audio_channel.h"
#include "engine/audio/audio_engine.h"

namespace Engine {
namespace {

constexpr int BlockFrames = AudioEngine::SampleRate / 100;
constexpr int EffectEveryBlocks = 50;

std::shared_ptr<const AudioClip> Tone(const char* name, double hertz, double seconds, int rate) {
    std::vector<int16_t> samples(static_cast<std::size_t>(seconds * rate));
    for (std::size_t index = 0; index < samples.size(); ++index) {
        samples[index] = static_cast<int16_t>(8000 * std::sin(6.2831853 * hertz * static_cast<double>(index) / rate));
    }
    return std::make_shared<const AudioClip>(name, rate, std::move(samples));
}

void HouseViewSound(benchmark::State& state) {
    const auto mixer = AudioEngine::Instance().AddMixer(
        {.Name = "Bench", .Groups = {{"Master", "", 0}, {"Music", "Master", -3}, {"Effects", "Master", 0}}});
    AudioChannel ambience;
    AudioChannel map;
    AudioChannel board;
    AudioChannel effects;
    for (AudioChannel* channel : {&ambience, &map, &board}) {
        channel->Output = {mixer, mixer->FindGroup("Music")};
        channel->Loop = true;
    }
    effects.Output = {mixer, mixer->FindGroup("Effects")};
    ambience.Clip = Tone("ambience", 300, 12, 44100);
    map.Clip = Tone("map", 440, 40, 22050);
    board.Clip = Tone("board", 660, 40, 22050);
    board.Volume = 0;
    const auto effect = Tone("effect", 880, 1, 44100);
    for (AudioChannel* channel : {&ambience, &map, &board}) channel->Play();

    std::vector<float> block(static_cast<std::size_t>(BlockFrames) * AudioEngine::Channels);
    int blocks = 0;
    for (auto _ : state) {
        if (++blocks % EffectEveryBlocks == 0) effects.PlayOneShot(effect);
        AudioEngine::Instance().Render(block);
        benchmark::DoNotOptimize(block.data());
    }
}
BENCHMARK(HouseViewSound)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Engine
