// Runs the game's music: a story theme when the game starts, then silent intervals and in-game tracks in turn, a
// theme whenever a dialogue asks for one, and the map/board crossfade. It applies the music switch and the game's
// focus and pause to the channels, and watches the device's mute state for analytics. Without the `Music` feature it
// does nothing at all.
#pragma once

#include <memory>
#include <optional>

#include "client/audio/audio_platform_helper.h"
#include "client/audio/music/music_playback.h"
#include "engine/scene/component.h"
#include "sdk/core/events/subscription.h"

namespace Client {

class MusicManager : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_PROPERTY(float, detectedChangeReportDelay, 2.0f)

public:
    static constexpr float CrossfadeSeconds = 0.25f;

    MusicManager();
    ~MusicManager() override;

    /// Whether the shared config enables the `Music` feature.
    static bool ConfigEnabled();

    /// Before the manager starts; the sample game's otherwise.
    void SetConfig(MusicConfig config) { _config = std::move(config); }
    /// Before the manager starts; a test makes the playlist repeatable with it.
    void SetRandom(Vantor::RandomPCG random) { _random = random; }

    bool FinalMusicOn() const { return _musicOn && !_gameplayMuted; }
    bool FinalSfxOn() const { return _sfxOn && !_gameplayMuted; }
    const CrossfadePowers& Powers() const { return _powers; }
    std::optional<bool> SystemMute() const { return _systemMute; }
    /// Null until the manager has started.
    MusicPlayback* Playback() const { return _musicPlayback.get(); }
    DualAudioSource& DualPlayerA() { return _dualPlayerA; }
    DualAudioSource& DualPlayerB() { return _dualPlayerB; }

    void ForceStop();
    void ForceSkip();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool paused) override;

private:
    void OnGameStarted();
    void OnDialogueStarted(GameLogic::MusicEntryType entryType);
    void OnGameStateChanged(bool isMergeBoard);
    void OnMusicMuteStateChanged(bool on);
    void OnSfxStateChanged(bool on);
    void ApplyMute();
    void PollAudioSystem();
    bool CheckSystemMute();
    void LogSystemAudioAnalytics();

    MusicConfig _config = MusicConfig::SampleGame();
    std::optional<Vantor::RandomPCG> _random;
    DualAudioSource _dualPlayerA;
    DualAudioSource _dualPlayerB;
    std::unique_ptr<MusicPlayback> _musicPlayback;
    std::unique_ptr<AudioPlatformHelper> _platformHelper;
    FadeRunner _crossfades;
    std::shared_ptr<FadeRunner::Fade> _crossFadeSequence;
    Engine::RoutineHandle _pendingReport;
    Vantor::Subscriptions _events;
    bool _eventsRegistered = false;

    bool _gameplayMuted = false;
    bool _musicOn = false;
    bool _sfxOn = false;
    CrossfadePowers _powers;
    std::optional<bool> _systemMute;
};

} // namespace Client
