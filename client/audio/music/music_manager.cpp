/*
 * Connects the client's music events to a MusicPlayback, which decides what plays. Start builds
 * the playback and then subscribes, so the event handlers can rely on it being there. Each frame,
 * Update moves the map/board crossfade, the entries' own fades and then the playlist. The
 * crossfade writes the shared powers, which the playback holds by reference, while muting goes
 * straight to the two channel pairs. A separate timer polls the device's mute state and only
 * reports it.
 */
#include "client/audio/music/music_manager.h"

#include "client/analytics/builders/audio_analytics.h"
#include "client/app/session/client_global.h"
#include "client/app/session/player_data_manager.h"
#include "client/audio/audio_playback.h"
#include "client/audio/music/music_events.h"
#include "client/ui/sound/music_requests.h"
#include "engine/audio/audio_engine.h"
#include "engine/frame/frame_clock.h"
#include "logic/config/game_feature_setting.h"
#include "logic/config/shared_game_config.h"
#include "logic/player/game_settings.h"
#include "sdk/core/logging/clog.h"

namespace Client {

using GameLogic::MusicEntryType;

namespace {

constexpr double PollSeconds = 1;

double Now() {
    return Engine::AudioEngine::Instance().Now();
}

IAnalyticsCollector* Collector() {
    return AnalyticsCollector::Instance();
}

} // namespace

MusicManager::MusicManager() = default;

MusicManager::~MusicManager() = default;

// A config that is not loaded yet, or has no Music entry, counts as disabled.
bool MusicManager::ConfigEnabled() {
    const auto& config = ClientGlobal::Instance().SharedGameConfig;
    if (!config) return false;
    const GameLogic::GameFeatureSetting* music = config->GameFeatures.TryGetValue(GameLogic::GameFeatureId::Music);
    return music && music->IsEnabled;
}

void MusicManager::Start() {
    if (!ConfigEnabled()) {
        // Leaves _musicPlayback null and nothing subscribed, which is why the methods that can be
        // called from outside check for it.
        SetEnabled(false);
        return;
    }

    _platformHelper = std::make_unique<AndroidAudioPlatformHelper>();
    const Vantor::Ptr<GameLogic::GameSettings> settings = PlayerDataManager::GameSettings();
    // Without player settings both switches count as off.
    _sfxOn = settings && settings->GetSoundEffectsOn();
    _musicOn = settings && settings->GetMusicOn();
    _systemMute = _platformHelper->GetMuteState();
    ApplyMute();
    _powers = {};
    // The playback keeps references to both channel pairs and to _powers, so these members must
    // outlive it. A random generator that was set beforehand takes the place of a fresh one.
    _musicPlayback = std::make_unique<MusicPlayback>(
        _config, _dualPlayerA, _dualPlayerB, _powers, [] { return AudioPlayback::Player(); },
        _random.value_or(Vantor::RandomPCG::CreateNew()));
    if (IAnalyticsCollector* analytics = Collector()) {
        MusicAnalyticsExtensions::AudioMuteState(*analytics, _systemMute, !_musicOn, !_sfxOn);
    }
    CallRepeatedly(PollSeconds, PollSeconds, [this] { PollAudioSystem(); });

    MusicEvents& events = MusicEvents::Instance();
    _events += events.onGameStarted.Subscribe([this] { OnGameStarted(); });
    _events += MusicRequests::OnMusicEntryRequest().Subscribe(
        [this](MusicEntryType entryType) { OnDialogueStarted(entryType); });
    _events += events.onGameStateChanged.Subscribe([this](bool isMergeBoard) { OnGameStateChanged(isMergeBoard); });
    _events += events.onMusicStateChanged.Subscribe([this](bool on) { OnMusicMuteStateChanged(on); });
    _events += events.onSfxStateChanged.Subscribe([this](bool on) { OnSfxStateChanged(on); });
    _events += events.onForceMusicStop.Subscribe([this] { ForceStop(); });
    _events += events.onForceMusicSkip.Subscribe([this] { ForceSkip(); });
    _events += Engine::AudioEngine::Instance().ConfigurationChanged.Subscribe([](bool deviceChanged) {
        Vantor::CLog::Log("The audio configuration changed; the device changed: {0}", deviceChanged);
    });
    _eventsRegistered = true;

    // Raised last, so that this manager's own subscription requests the opening entry from a
    // playback that already exists.
    RaiseMusicEvent(events.onGameStarted);
}

void MusicManager::OnDestroy() {
    if (_eventsRegistered) _events.Clear();
    _eventsRegistered = false;
}

void MusicManager::Update() {
    if (!_musicPlayback) return;

    // Real time is used for both kinds of fade.
    const double seconds = Engine::Time::RealDelta();
    _crossfades.Advance(seconds);
    _musicPlayback->AdvanceFades(seconds);
    _musicPlayback->Update(Now());
}

void MusicManager::OnGameStarted() {
    // False marks a request from outside the playlist, so a current entry may refuse to be
    // interrupted.
    _musicPlayback->Request(Now(), _config.entryOnGameStarted, false);
}

void MusicManager::OnDialogueStarted(MusicEntryType entryType) {
    _musicPlayback->Request(Now(), entryType, false);
}

void MusicManager::OnGameStateChanged(bool isMergeBoard) {
    if (_crossFadeSequence) _crossFadeSequence->Kill();
    // Starts from the present powers, so turning back halfway causes no jump: from map 0.5 and
    // board 0.5 the map rises to 1 and the board falls to 0, again over the full 0.25 seconds.
    const CrossfadePowers from = _powers;
    const CrossfadePowers to = isMergeBoard ? CrossfadePowers{0, 1} : CrossfadePowers{1, 0};
    _crossFadeSequence = _crossfades.Start(CrossfadeSeconds, [this, from, to](float progress) {
        _powers.map = from.map + (to.map - from.map) * progress;
        _powers.board = from.board + (to.board - from.board) * progress;
        // The powers are plain numbers; the entries take them up only when their volume is
        // updated.
        _musicPlayback->UpdateVolume();
    });
}

void MusicManager::OnMusicMuteStateChanged(bool on) {
    _musicOn = on;
    ApplyMute();
    if (IAnalyticsCollector* analytics = Collector())
        MusicAnalyticsExtensions::MusicMuteStatusChanged(*analytics, !_musicOn);
}

void MusicManager::OnSfxStateChanged(bool on) {
    // Touches no channel here; the value is stored for FinalSfxOn and reported.
    _sfxOn = on;
    if (IAnalyticsCollector* analytics = Collector()) {
        MusicAnalyticsExtensions::SoundEffectsMuteStatusChanged(*analytics, !_sfxOn);
    }
}

void MusicManager::ForceStop() {
    if (_musicPlayback) _musicPlayback->StopCurrent();
}

void MusicManager::ForceSkip() {
    if (_musicPlayback) _musicPlayback->SkipTo(Now());
}

void MusicManager::ApplyMute() {
    // The playlist runs on; only the channels fall silent.
    const bool muted = !FinalMusicOn();
    _dualPlayerA.SetMute(muted);
    _dualPlayerB.SetMute(muted);
}

void MusicManager::OnApplicationFocus(bool hasFocus) {
    _gameplayMuted = !hasFocus;
    // Focus or pause may change before Start or with the feature off; the flag is kept, and Start
    // applies it through ApplyMute.
    if (_musicPlayback) ApplyMute();
}

void MusicManager::OnApplicationPause(bool paused) {
    _gameplayMuted = paused;
    if (_musicPlayback) ApplyMute();
}

void MusicManager::PollAudioSystem() {
    if (!CheckSystemMute()) return;

    // A flapping switch is reported once, when it has settled.
    _pendingReport.Stop();
    // Each change restarts the wait. With the default delay of 2 seconds, changes at 10 and 11
    // seconds give one report at 13, carrying the state held then.
    _pendingReport = CallAfter(_detectedChangeReportDelay, [this] { LogSystemAudioAnalytics(); });
}

bool MusicManager::CheckSystemMute() {
    const bool muted = _platformHelper->GetMuteState();
    // An unset earlier state counts as a change. The new state is stored on every poll, so one
    // change is noticed once.
    const bool changed = !_systemMute || *_systemMute != muted;
    _systemMute = muted;
    return changed;
}

void MusicManager::LogSystemAudioAnalytics() {
    if (IAnalyticsCollector* analytics = Collector())
        MusicAnalyticsExtensions::SystemMuteStatusChanged(*analytics, _systemMute);
}

} // namespace Client
