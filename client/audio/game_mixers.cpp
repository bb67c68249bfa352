/*
 * Builds the two mixers from fixed tables and registers them with the audio engine on first use.
 * The two public functions meet in the preferences: SetLevel stores the slider value under a key
 * made from the mixer's name, and Get reads it back when it creates that mixer. Both convert it to
 * decibels through the same helper.
 */
#include "client/audio/game_mixers.h"

#include <algorithm>
#include <cmath>

#include "client/audio/common_audio_settings.h"
#include "engine/audio/audio_engine.h"
#include "engine/platform/preferences.h"

namespace Client::GameMixers {
namespace {

using namespace CommonAudioSettings;
using Engine::AudioMixer;

// Snapshots and parameters refer to groups by the names in Groups, so a renamed group must change
// in all three tables.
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

std::string LevelKey(const std::string& name) {
    return "Volume_" + name;
}

void SetOverallVolume(AudioMixer& mixer, float sliderValue) {
    // The logarithm of 0 would be minus infinity; the mixer's silence is the same to the ear.
    const float level = sliderValue > 0 ? 20 * std::log10(sliderValue) : AudioMixer::SilentDb;
    // A slider value of 1 gives 0 dB, 0.5 about -6 dB and 0.1 gives -20 dB. The floor also catches
    // tiny positive values whose logarithm falls below the mixer's silence.
    mixer.SetFloat(OverallVolume, std::max(level, AudioMixer::SilentDb));
}

} // namespace

std::shared_ptr<Engine::AudioMixer> Get(const std::string& name) {
    Engine::AudioEngine& engine = Engine::AudioEngine::Instance();
    if (auto found = engine.FindMixer(name)) return found;
    std::shared_ptr<AudioMixer> made;
    if (name == SoundEffects) made = engine.AddMixer(SoundEffectsInfo());
    if (name == Music) made = engine.AddMixer(MusicInfo());
    // Reached only when the mixer was not found above, so a later Get leaves the current volume
    // alone. The clamp turns a stored 1.5 into 1, which is 0 dB.
    if (made && Engine::Preferences::HasKey(LevelKey(name)))
        SetOverallVolume(*made, std::clamp(Engine::Preferences::GetFloat(LevelKey(name), 1), 0.0f, 1.0f));
    return made;
}

void SetLevel(const std::string& name, float sliderValue) {
    const std::shared_ptr<AudioMixer> mixer = Get(name);
    if (!mixer) return;
    SetOverallVolume(*mixer, sliderValue);
    // Saved at once: a run that ends without a pause would lose it otherwise. A drag writes the small file a few
    // times, only when the value changes.
    Engine::Preferences::SetFloat(LevelKey(name), sliderValue);
    Engine::Preferences::Save();
}

} // namespace Client::GameMixers
