/*
 * Turns the scene's list of tag names into entries, finds each entry's clip on demand and routes
 * the channel to its mixer group. The entry list and the routing are each worked out once, on
 * first use, so either can be asked for before `Start` runs.
 */
#include "client/audio/audio_collection.h"

#include "client/audio/game_mixers.h"
#include "client/audio/game_sounds.h"
#include "sdk/core/logging/clog.h"

namespace Client {

using Vantor::CLog;

std::shared_ptr<const Engine::AudioClip> AudioCollectionEntry::audioClip() const {
    if (auto held = _clip.lock()) return held;
    // A failed search is remembered, so a missing sound is looked up only once per entry.
    if (_missing) return nullptr;

    auto clip = GameSounds::Find(std::string(Vantor::EnumToString(audioTag)));
    _missing = !clip;
    _clip = clip;
    return clip;
}

const std::vector<AudioCollectionEntry>& AudioCollection::Collection() const {
    if (_collection) return *_collection;

    // Filling the optional first marks the list as built; later changes to `tags` are not picked
    // up.
    _collection.emplace();
    for (const QString& name : _tags) {
        const auto tag = Vantor::TryParseEnum<AudioTags>(name.toStdString());
        if (!tag) {
            CLog::Error("The audio collection lists '{0}', which is no audio tag.", name.toStdString());
            continue;
        }
        _collection->emplace_back().audioTag = *tag;
    }
    return *_collection;
}

Engine::AudioChannel& AudioCollection::Channel() {
    if (_routed) return _channel;

    // Set before the lookup, so a mixer that was not found is not searched for again.
    _routed = true;
    if (auto mixer = GameMixers::Get(_mixer)) {
        const int group = mixer->FindGroup(_group);
        // A negative index means no such group, and the channel's output then stays as it was.
        if (group >= 0) _channel.Output = {std::move(mixer), group};
    }
    return _channel;
}

void AudioCollection::Start() {
    _clips.clear();
    for (const AudioCollectionEntry& entry : Collection()) {
        if (!_clips.emplace(entry.audioTag, &entry).second) {
            CLog::Error("Tag: {0} is defined twice in Audio Collection Entry!", Vantor::EnumToString(entry.audioTag));
        }
    }
}

std::shared_ptr<const Engine::AudioClip> AudioCollection::GetClip(AudioTags audioTag) const {
    const auto entry = std::ranges::find(Collection(), audioTag, &AudioCollectionEntry::audioTag);
    auto clip = entry == Collection().end() ? nullptr : entry->audioClip();
    if (!clip) CLog::Error("Cannot playback {0} since there is NO audioclip for it!", Vantor::EnumToString(audioTag));
    return clip;
}

} // namespace Client
