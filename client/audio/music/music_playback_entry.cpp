/*
 * Schedules one playlist entry on the audio clock and drives the two channels it plays on.
 * SetupTimes fixes the start, the end and the fade lengths, Play takes a channel pair, and Stop
 * lowers the volume and gives the pair up. SetupTimes has to come first, since Play and Stop read
 * the fade lengths it stores. A fade changes only the entry's own volume, which UpdateVolume turns
 * into channel levels. The pair's Owner decides whether an entry may still touch it, because a
 * pair can pass to another entry while the old one still points at it.
 */
#include "client/audio/music/music_playback_entry.h"

#include "client/audio/audio_helper.h"
#include "sdk/core/text/format.h"

namespace Client {

using GameLogic::MusicEntryType;

// A limit of zero or less switches the cap off. With a limit of 10, an entry of 180 s is cut to 10
// s, and one of 8 s stays as it is.
void MusicPlaybackEntry::LimitDuration(const MusicConfig& config) {
    if (config.debugMaxDuration > 0 && duration > config.debugMaxDuration) duration = config.debugMaxDuration;
}

void MusicPlaybackEntry::SetupTimes(double time, const MusicConfig& config, bool fromTrackEnded) {
    // The cap has to come before the end is worked out: at time 100, a duration of 30 ends at 130.
    LimitDuration(config);
    // Kept for the record: an interval starts at once either way.
    delay = fromTrackEnded ? 0 : config.fadeOutSecs;
    startTime = {time, false};
    fadeInDuration = 0;
    fadeOutDuration = 0;
    endTime = {time + duration, false};
}

void MusicPlaybackEntry::Stop(std::function<void()> callback) {
    if (callback) callback();
}

std::string MusicPlaybackEntry::Info() const {
    return Vantor::Format("{0} of {1:F1} s", Vantor::EnumToString(entryType), duration);
}

IntervalEntry::IntervalEntry(double seconds) {
    entryType = MusicEntryType::Interval;
    duration = seconds;
    // Silence gives way to a request of any type.
    interruptFunc = [](MusicEntryType) { return true; };
}

std::shared_ptr<AudioClipEntry> AudioClipEntry::ForTheme(MusicEntryType theme, const SerializableClipEntry& clip,
                                                         FadeRunner& fades) {
    // The constructor is private, so make_shared cannot reach it. The entry must be held by a
    // shared_ptr, as fades call shared_from_this.
    std::shared_ptr<AudioClipEntry> entry(new AudioClipEntry(fades));
    entry->entryType = theme;
    entry->mainClip = clip.clip1.Get();
    if (entry->mainClip) entry->duration = AudioHelper::GetClipDuration(*entry->mainClip);
    // The bits of all themes but this one. If the themes were bits 1, 2 and 4 and this one were 2,
    // the mask would be 5: a request for 2 is refused, while 1, or 1 and 2 together, interrupts.
    const auto others = static_cast<int64_t>(MusicEntryType::Themes) & ~static_cast<int64_t>(theme);
    entry->interruptFunc = [others](MusicEntryType requested) {
        return (static_cast<int64_t>(requested) & others) != 0;
    };
    return entry;
}

std::shared_ptr<AudioClipEntry> AudioClipEntry::ForInGame(const SerializableDualClipEntry& track,
                                                          const MusicConfig& config, const float* mapPower,
                                                          const float* boardPower, FadeRunner& fades) {
    std::shared_ptr<AudioClipEntry> entry(new AudioClipEntry(fades));
    entry->entryType = MusicEntryType::InGame;
    entry->mainClip = track.clip1.Get();
    entry->otherClip = track.clip2.Get();
    if (config.useCrossfadeFeature && entry->otherClip) {
        // The powers are read again at each volume update, so the pointers must stay valid as long
        // as the entry. Without these functions the defaults of 1 and 0 let only the first clip be
        // heard.
        entry->vol1Func = [mapPower] { return *mapPower; };
        entry->vol2Func = [boardPower] { return *boardPower; };
    }
    // The first clip alone sets the length, and without it the duration stays 0.
    if (entry->mainClip) entry->duration = AudioHelper::GetClipDuration(*entry->mainClip);
    entry->interruptFunc = [](MusicEntryType) { return true; };
    return entry;
}

// The end mark lies one fade-out before the clip runs out, so that the fade finishes with the
// clip. With a fade-out of 2 s and a clip of 60 s at time 100, an interrupting entry starts at 102
// and ends at 160; one that follows an ended track starts at 100 and ends at 158.
void AudioClipEntry::SetupTimes(double time, const MusicConfig& config, bool fromTrackEnded) {
    LimitDuration(config);
    delay = fromTrackEnded ? 0 : config.fadeOutSecs;
    startTime = {time + delay, false};
    fadeInDuration = config.fadeInSecs;
    fadeOutDuration = config.fadeOutSecs;
    endTime = {time + delay + duration - config.fadeOutSecs, false};
}

void AudioClipEntry::StartChannels() {
    // From here on the previous owner's volume updates and its clearing do nothing to this pair.
    source->Owner = this;
    source->item1.Clip = mainClip;
    source->item2.Clip = otherClip;
    source->item1.Play();
    source->item2.Play();
}

void AudioClipEntry::ClearChannels() {
    // A newer entry may have taken the pair in the meantime.
    if (!source || source->Owner != this) return;

    source->item1.Clip = nullptr;
    source->item2.Clip = nullptr;
    source->item1.Stop();
    source->item2.Stop();
    source->Owner = nullptr;
}

void AudioClipEntry::FadeVolumeTo(float target, double seconds, std::function<void()> end) {
    // Two fades at once would both write the volume, so the running one is ended first. A finished
    // fade has expired and needs nothing.
    if (const auto running = _fade.lock()) running->Kill();
    // Starting from the present volume avoids a jump: a fade-in stopped at 0.4 goes down from 0.4,
    // and is at 0.2 halfway.
    const float from = volume;
    _fade = _fades.Start(
        seconds,
        [self = shared_from_this(), from, target](float progress) {
            self->volume = from + (target - from) * progress;
            self->UpdateVolume();
        },
        std::move(end));
}

void AudioClipEntry::Play(DualAudioSource* pair) {
    source = pair;
    // Without a pair the entry stays silent, and a later Stop only runs its callback.
    if (!source) return;

    if (fadeInDuration > 0) {
        StartChannels();
        FadeVolumeTo(1, fadeInDuration, {});
        return;
    }
    volume = 1;
    UpdateVolume();
    StartChannels();
}

void AudioClipEntry::Stop(std::function<void()> callback) {
    // The callback runs before the fade-out has begun, so it does not mean that the entry is
    // silent.
    MusicPlaybackEntry::Stop(std::move(callback));
    // Interrupted while it waited to start, it has nothing to fade.
    if (!source) return;

    if (fadeOutDuration > 0) {
        FadeVolumeTo(0, fadeOutDuration, [self = shared_from_this()] { self->ClearChannels(); });
        return;
    }
    volume = 0;
    UpdateVolume();
    ClearChannels();
}

void AudioClipEntry::UpdateVolume() {
    if (!source || source->Owner != this) return;

    // The fade and the crossfade multiply: a volume of 0.5 with powers of 0.8 and 0.2 gives 0.4
    // and 0.1.
    if (otherClip) {
        source->SetVolume(volume * vol1Func(), volume * vol2Func());
    } else {
        source->SetVolume(volume, 0);
    }
}

std::string AudioClipEntry::Info() const {
    return Vantor::Format("{0} of {1:F1} s: {2}{3}", Vantor::EnumToString(entryType), duration,
                          mainClip ? mainClip->Name() : std::string("no clip"),
                          otherClip ? " and " + otherClip->Name() : std::string());
}

} // namespace Client
