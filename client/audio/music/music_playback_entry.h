// One scheduled entry of the playlist: a silent interval, or a clip entry that plays a theme or an in-game track on a
// pair of channels, with its fades. Times are on the audio clock.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "client/audio/music/dual_audio_source.h"
#include "client/audio/music/fade_runner.h"
#include "client/audio/music/music_config.h"
#include "logic/player/story/music_entry_type.h"

namespace Client {

struct TimeMark {
    double Time = 0;
    bool Passed = false;
};

class MusicPlaybackEntry {
public:
    virtual ~MusicPlaybackEntry() = default;

    /// Whether a request of that type may interrupt this entry.
    std::function<bool(GameLogic::MusicEntryType)> interruptFunc;
    double duration = 0;
    double delay = 0;
    double fadeInDuration = 0;
    double fadeOutDuration = 0;
    TimeMark startTime;
    TimeMark endTime;
    GameLogic::MusicEntryType entryType = GameLogic::MusicEntryType::None;

    virtual void SetupTimes(double time, const MusicConfig& config, bool fromTrackEnded);
    virtual void Play(DualAudioSource* pair) {}
    /// Runs the callback at once.
    virtual void Stop(std::function<void()> callback = {});
    virtual void UpdateVolume() {}
    virtual std::string Info() const;
    virtual bool IsClipEntry() const { return false; }

protected:
    void LimitDuration(const MusicConfig& config);
};

class IntervalEntry : public MusicPlaybackEntry {
public:
    explicit IntervalEntry(double seconds);
};

class AudioClipEntry : public MusicPlaybackEntry, public std::enable_shared_from_this<AudioClipEntry> {
public:
    /// A theme: interrupted only by a request for one of the other themes.
    static std::shared_ptr<AudioClipEntry> ForTheme(GameLogic::MusicEntryType theme, const SerializableClipEntry& clip,
                                                    FadeRunner& fades);
    /// An in-game track, which follows the map/board crossfade when both its versions exist.
    static std::shared_ptr<AudioClipEntry> ForInGame(const SerializableDualClipEntry& track, const MusicConfig& config,
                                                     const float* mapPower, const float* boardPower, FadeRunner& fades);

    float volume = 0;
    DualAudioSource* source = nullptr;
    std::shared_ptr<const Engine::AudioClip> mainClip;
    std::shared_ptr<const Engine::AudioClip> otherClip;
    std::function<float()> vol1Func = [] { return 1.0f; };
    std::function<float()> vol2Func = [] { return 0.0f; };

    void SetupTimes(double time, const MusicConfig& config, bool fromTrackEnded) override;
    void Play(DualAudioSource* pair) override;
    void Stop(std::function<void()> callback = {}) override;
    void UpdateVolume() override;
    std::string Info() const override;
    bool IsClipEntry() const override { return true; }

private:
    explicit AudioClipEntry(FadeRunner& fades) : _fades(fades) {}
    void StartChannels();
    void ClearChannels();
    void FadeVolumeTo(float target, double seconds, std::function<void()> end);

    FadeRunner& _fades;
    /// The runner owns the fade, and the fade this entry, so that an entry that fades out outlives its place in the
    /// playlist.
    std::weak_ptr<FadeRunner::Fade> _fade;
};

} // namespace Client
