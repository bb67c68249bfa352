#include "client/audio/game_mixers.h"

#include "client/audio/common_audio_settings.h"
#include "engine/audio/audio_engine.h"

namespace Client::GameMixers {
namespace {

using namespace CommonAudioSettings;
using Engine::AudioMixer;

Engine::AudioMixerInfo SoundEffectsInfo() {
    return {.Name = SoundEffects,
            .Groups = {{"Master", "", 0},
                       {"Interface", "Master", 0},
                       {"Board", "Master", 0},
                       {"Map", "Master", 0},
                       {"Dialogue", "Master", 0},
                       {"Ambience", "Master", -6}},
            .Snapshots = {{mergeScreenSnapshot, {{"Board", 0}, {"Map", -4}, {"Dialogue", -2}, {"Ambience", -18}}},
                          {mapScreenSnapshot, {{"Board", -3}, {"Map", 0}, {"Dialogue", 0}, {"Ambience", -6}}},
                          {mapDialogueSnapshot, {{"Board", -8}, {"Map", -4}, {"Dialogue", 0}, {"Ambience", -14}}},
                          {silenceSoundsSnapshot, {{"Master", AudioMixer::SilentDb}}}},
            .Parameters = {{OverallVolume, "Master"}, {"AmbienceVolume", "Ambience"}}};
}

Engine::AudioMixerInfo MusicInfo() {
    return {.Name = Music,
            .Groups = {{"Master", "", 0}, {"Music", "Master", -3}},
            .Parameters = {{OverallVolume, "Master"}}};
}

} // namespace

std::shared_ptr<Engine::AudioMixer> Get(const std::string& name) {
    Engine::AudioEngine& engine = Engine::AudioEngine::Instance();
    if (auto found = engine.FindMixer(name)) return found;
    if (name == SoundEffects) return engine.AddMixer(SoundEffectsInfo());
    if (name == Music) return engine.AddMixer(MusicInfo());
    return nullptr;
}

} // namespace Client::GameMixers
