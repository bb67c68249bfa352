#include "client/audio/music/music_playback.h"

#include "logic/player/player_model.h"

namespace Client {

using GameLogic::MusicEntryType;

namespace {

/// The soft track is for players who have found their feet.
constexpr int32_t SoftTrackLevel = 2;

} // namespace

MusicPlayback::MusicPlayback(MusicConfig config, DualAudioSource& dualA, DualAudioSource& dualB,
                             const CrossfadePowers& powers, PlayerSource player, Vantor::RandomPCG random)
    : _config(std::move(config)),
      _dualA(dualA),
      _dualB(dualB),
      _powers(powers),
      _player(std::move(player)),
      _random(random) {
    _restrictions.emplace("ingame_02_soft_v03",
                          [](const GameLogic::PlayerModel& model) { return model.PlayerLevel() < SoftTrackLevel; });
}

void MusicPlayback::Request(double time, MusicEntryType withType, bool fromTrackEnded) {
    if (!fromTrackEnded && _current && !_current->interruptFunc(withType)) return;
    std::shared_ptr<MusicPlaybackEntry> entry = GetEntryWithTag(withType);
    if (!entry) return;

    if (_current && !_current->endTime.Passed) _current->Stop();
    _current = entry;
    _current->SetupTimes(time, _config, fromTrackEnded);
    if (const auto* clipEntry = dynamic_cast<const AudioClipEntry*>(_current.get()); clipEntry && clipEntry->mainClip) {
        _lastClip = clipEntry->mainClip->Name();
    }
    // Only its type matters: a fresh entry of that type is built when the current one ends.
    _next = GetNextEntry(_current->entryType);
}

void MusicPlayback::Update(double time) {
    if (!_current) return;

    // The entry may be replaced by what its callbacks request, so hold it for the step.
    const std::shared_ptr<MusicPlaybackEntry> entry = _current;
    if (entry->startTime.Time < time && !entry->startTime.Passed) {
        entry->startTime.Passed = true;
        entry->Play(GetNextDual());
    }
    if (entry->endTime.Time < time && !entry->endTime.Passed) {
        entry->endTime.Passed = true;
        entry->Stop([this, time] {
            // Without a following type (no track could be chosen), the music rests until the next request.
            if (_next) Request(time, _next->entryType, true);
        });
    }
}

void MusicPlayback::SkipTo(double time) {
    if (_current) _current->endTime = {time, false};
}

void MusicPlayback::StopCurrent() {
    if (_current) _current->Stop();
    _current = nullptr;
    _next = nullptr;
}

void MusicPlayback::TryEndCurrent() {
    if (_current && !_current->endTime.Passed) _current->Stop();
}

void MusicPlayback::UpdateVolume() {
    if (_current) _current->UpdateVolume();
    if (_next) _next->UpdateVolume();
}

std::shared_ptr<MusicPlaybackEntry> MusicPlayback::GetEntryWithTag(MusicEntryType entryType, bool readClips) {
    // Only its type, with the clips unread, but the track drawn as for one that is played.
    const auto typeOnly = [entryType] {
        auto entry = std::make_shared<MusicPlaybackEntry>();
        entry->entryType = entryType;
        return entry;
    };
    switch (entryType) {
        case MusicEntryType::Interval: return std::make_shared<IntervalEntry>(_config.intervalSecs);
        case MusicEntryType::InGame: {
            const SerializableDualClipEntry* track =
                _config.GetRandomInGame(_lastClip, _player ? _player() : nullptr, _random, _restrictions);
            if (!track) return nullptr;
            if (!readClips) return typeOnly();
            return AudioClipEntry::ForInGame(*track, _config, &_powers.map, &_powers.board, _fades);
        }
        case MusicEntryType::GrannyTheme:
        case MusicEntryType::BrotherTheme:
        case MusicEntryType::TobbinAndHestel:
        case MusicEntryType::NeutralOminousTheme:
        case MusicEntryType::SecretTheme: {
            const SerializableClipEntry* theme = _config.GetThemeClip(entryType);
            if (!theme || !theme->clip1) return nullptr;
            if (!readClips) return typeOnly();
            return AudioClipEntry::ForTheme(entryType, *theme, _fades);
        }
        default: return nullptr;
    }
}

std::shared_ptr<MusicPlaybackEntry> MusicPlayback::GetNextEntry(MusicEntryType currentType) {
    const auto found = _config.nextEntryMapping.find(currentType);
    if (found == _config.nextEntryMapping.end()) return nullptr;
    // The entry that is played is built when the current one ends; this one only tells whether there will be one.
    // Its clips stay unread, as a track is some two megabytes decoded, but the track is still drawn, so that the
    // playlist's draws and with them its order stay what they were.
    return GetEntryWithTag(found->second, /*readClips=*/false);
}

DualAudioSource* MusicPlayback::GetNextDual() {
    if (!_current || !_current->IsClipEntry()) return nullptr;

    DualAudioSource* pair = _toggle ? &_dualA : &_dualB;
    _toggle = !_toggle;
    return pair;
}

} // namespace Client
