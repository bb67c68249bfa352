// The playlist: the current entry and the type of the one after it, scheduled on the audio clock, on two channel
// pairs that take turns so that one entry's fade-out overlaps the next one's start.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "client/audio/music/music_playback_entry.h"

namespace Client {

struct CrossfadePowers {
    float map = 1;
    float board = 0;
};

class MusicPlayback {
public:
    using PlayerSource = std::function<const GameLogic::PlayerModel*()>;

    /// `player` gives the player model whose restrictions hold; the random generator is the playlist's own.
    MusicPlayback(MusicConfig config, DualAudioSource& dualA, DualAudioSource& dualB, const CrossfadePowers& powers,
                  PlayerSource player, Vantor::RandomPCG random = Vantor::RandomPCG::CreateNew());

    void Request(double time, GameLogic::MusicEntryType withType, bool fromTrackEnded);
    /// Once a frame, with the audio clock.
    void Update(double time);
    /// Moves the fades on by a frame.
    void AdvanceFades(double seconds) { _fades.Advance(seconds); }
    void SkipTo(double time);
    void StopCurrent();
    void TryEndCurrent();
    void UpdateVolume();

    /// Without `readClips`, an entry of the type alone, which tells that one can be played.
    std::shared_ptr<MusicPlaybackEntry> GetEntryWithTag(GameLogic::MusicEntryType entryType, bool readClips = true);
    std::shared_ptr<MusicPlaybackEntry> GetNextEntry(GameLogic::MusicEntryType currentType);
    DualAudioSource* GetNextDual();

    const std::shared_ptr<MusicPlaybackEntry>& current() const { return _current; }
    const std::shared_ptr<MusicPlaybackEntry>& next() const { return _next; }
    const std::string& lastClip() const { return _lastClip; }
    const MusicConfig& config() const { return _config; }
    const std::map<std::string, MusicRestriction>& restrictions() const { return _restrictions; }

private:
    MusicConfig _config;
    DualAudioSource& _dualA;
    DualAudioSource& _dualB;
    const CrossfadePowers& _powers;
    PlayerSource _player;
    Vantor::RandomPCG _random;
    bool _toggle = false;
    std::string _lastClip;
    std::map<std::string, MusicRestriction> _restrictions;
    std::shared_ptr<MusicPlaybackEntry> _current;
    std::shared_ptr<MusicPlaybackEntry> _next;
    FadeRunner _fades;
};

} // namespace Client
