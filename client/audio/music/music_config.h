// The playlist's timing, its in-game tracks and the clips of the five themes. `SampleGame` is the sample game's.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "logic/player/story/music_entry_type.h"
#include "sdk/core/random/random_pcg.h"

namespace GameLogic {
class PlayerModel;
}

namespace Client {

/// A clip named by the game's sound of that name, read when it is first needed.
class ClipRef {
public:
    ClipRef() = default;
    explicit ClipRef(std::string name) : _name(std::move(name)) {}
    explicit ClipRef(std::shared_ptr<const Engine::AudioClip> clip);

    const std::string& Name() const { return _name; }
    /// Null when the game has no such sound. A sound of the game is read again once nothing that played it holds it.
    std::shared_ptr<const Engine::AudioClip> Get() const;
    explicit operator bool() const { return !_name.empty(); }

private:
    std::string _name;
    /// A clip made in memory, which nothing could read again.
    std::shared_ptr<const Engine::AudioClip> _made;
    /// A track is some two megabytes: the playlist keeps none that nothing plays, or every one that ever played.
    mutable std::weak_ptr<const Engine::AudioClip> _read;
};

struct SerializableClipEntry {
    ClipRef clip1;
    /// The clip's name, or empty without one.
    const std::string& Id() const { return clip1.Name(); }
};

/// `clip1` is a track's house-map version, `clip2` its merge-board version.
struct SerializableDualClipEntry : SerializableClipEntry {
    ClipRef clip2;
};

/// A condition on the player that, while it holds, keeps a track from being chosen.
using MusicRestriction = std::function<bool(const GameLogic::PlayerModel&)>;

struct MusicConfig {
    float intervalSecs = 25;
    float fadeInSecs = 3;
    float fadeOutSecs = 3;
    bool useCrossfadeFeature = true;
    int32_t debugMaxDuration = -1;
    GameLogic::MusicEntryType entryOnGameStarted = GameLogic::MusicEntryType::GrannyTheme;
    std::vector<SerializableDualClipEntry> inGameEntries;
    SerializableClipEntry grannyTheme;
    SerializableClipEntry neutralOminousTheme;
    SerializableClipEntry tobbinAndHestel;
    SerializableClipEntry secretTheme;
    SerializableClipEntry brotherTheme;
    std::map<GameLogic::MusicEntryType, GameLogic::MusicEntryType> nextEntryMapping = DefaultNextEntryMapping();

    static std::map<GameLogic::MusicEntryType, GameLogic::MusicEntryType> DefaultNextEntryMapping();
    static MusicConfig SampleGame();

    /// Only the five themes have clips.
    const SerializableClipEntry* GetThemeClip(GameLogic::MusicEntryType entryType) const;
    /// Uniform over the tracks other than `excludeIdentifier` that no restriction holds back; a restricted track is
    /// held back without a player. Draws once when there is any candidate.
    const SerializableDualClipEntry* GetRandomInGame(const std::string& excludeIdentifier,
                                                     const GameLogic::PlayerModel* model, Vantor::RandomPCG& random,
                                                     const std::map<std::string, MusicRestriction>& restriction) const;
};

} // namespace Client
