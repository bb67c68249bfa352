/*
 * Turns a film name into a clip, plays it on the canvas's player and leads the film's end, an
 * error and a skip alike into EndVideo. Story films arrive through the state manager's events and
 * set `_currentVideo`; that pointer decides whether subtitles are found and whether the end is
 * recorded. Films started by name leave it alone and otherwise take the same path.
 */
#include "client/story/video/video_controller.h"

#include "client/app/session/main_state_manager.h"
#include "client/app/session/sdk_host.h"
#include "client/app/session/static_action_executor.h"
#include "client/story/director.h"
#include "client/ui/navigation/hud.h"
#include "client/ui/popups/menu_controller.h"
#include "client/ui/sound/audio_player.h"
#include "client/ui/texts/loc_man.h"
#include "logic/actions/story/playback_actions.h"
#include "logic/player/story/video.h"
#include "sdk/core/files/file_system.h"
#include "sdk/core/logging/clog.h"

namespace Client {

using GameLogic::Video;
using Vantor::CLog;

namespace {

constexpr const char* NoPlayer = "Video player is null";
constexpr const char* ClipFolder = "Videos";
constexpr const char* ClipExtension = ".avi";
constexpr const char* IntroAddress = "IntroVideo01";

} // namespace

void VideoController::Start() {
    _videoCanvas->Initialize(*this);
    // The canvas creates the player in its Awake, so that must have run by now. The pointer is
    // borrowed, and the canvas remains the owner.
    _videoPlayer = _videoCanvas->VideoPlayer();
    if (const Vantor::Ptr<MainStateManager> manager = MainStateManager::Instance()) {
        _requests += manager->VideoPlaybackInitializing.Subscribe([this](const Video& video) { PlayInit(video); });
        _requests += manager->VideoPlaybackRequested.Subscribe([this](const Video& video) { Play(video); });
    }
}

void VideoController::OnDestroy() {
    _requests.Clear();
    _playback.Clear();
}

// RunEndActions is the counterpart that undoes both of these steps.
void VideoController::PlayInit(const Video&) {
    if (auto* navigation = Hud::Instance()) navigation->ShowOverlay(Qt::white);
    if (auto* menus = Engine::FindInScene<MenuController>(Engine::Search::All)) menus->SetBackButtonEnabled(false);
}

void VideoController::Play(const Video& video) {
    // Stored before the film is loaded, because a missing file ends in EndVideo at once, which
    // needs the pointer to record the film. It is the caller's object and not a copy, so it has to
    // outlive playback.
    _currentVideo = &video;
    PlayFilm(video.AssetRef.ValueOr({}));
}

void VideoController::PlayVideoViaAddressable() {
    PlayFilm(IntroAddress);
}

void VideoController::PlayIntro() {
    PlayFilm(_intro);
}

void VideoController::DEBUG_PlayViaAddressable() {
#ifdef KEEP_FOR_DEBUG_BUILDS
    PlayVideoViaAddressable();
#endif
}

void VideoController::DEBUG_Play() {
#ifdef KEEP_FOR_DEBUG_BUILDS
    PlayIntro();
#endif
}

void VideoController::PlayFilm(const std::string& name) {
    // IntroVideo01, for example, becomes Videos/IntroVideo01.avi below the built-in data path.
    const std::string folder = Vantor::JoinPath(SdkEnvironment::Instance().BuiltinDataPath, ClipFolder);
    const std::string path = Vantor::JoinPath(folder, name + ClipExtension);
    const std::optional<Engine::VideoClip> clip = Engine::ReadVideoClip(QString::fromStdString(path));
    if (!clip) return OnError("No film at " + path);

    _currentClip = clip;
    PlayClip(*clip);
}

void VideoController::PlayClip(const Engine::VideoClip& clip) {
    // Without a player the film ends at once, as a failed one does, so that its complete actions still run.
    if (!_videoPlayer) return EndVideo();

    _videoPlayer->SetClip(clip);
    // Drops the handlers of the previous film, since otherwise one end signal would call EndVideo
    // twice. The new ones are attached before Play so that an early error is not missed.
    _playback.Clear();
    _playback += _videoPlayer->ReachedEnd.Subscribe([this] { EndVideo(); });
    _playback += _videoPlayer->ErrorReceived.Subscribe([this](const std::string& message) { OnError(message); });
    _videoCanvas->Appear(_fadeTransition);
    _videoPlayer->Play();
    IAudioPlayer& audio = *SharedAudioPlayer();
    _musicState = audio.MusicOn();
    if (_musicState) audio.SetMusicOn(false);
}

void VideoController::OnError(const std::string& message) {
    CLog::Warning("Received error on playback: " + message);
    EndVideo();
}

void VideoController::EndVideo() {
    if (_videoPlayer) {
        _videoPlayer->Stop();
        _playback.Clear();
        if (_musicState) SharedAudioPlayer()->SetMusicOn(true);
    } else {
        CLog::Warning(NoPlayer);
    }
    // The exchange empties the member before the action runs, so a repeated EndVideo can't record
    // the same film twice. Without a player model the film goes unrecorded, but the cleanup below
    // still happens.
    if (const Video* video = std::exchange(_currentVideo, nullptr)) {
        const Vantor::Ptr<MainStateManager> manager = MainStateManager::Instance();
        if (manager && manager->PlayerModel())
            GameLogic::ActionExtensions::VideoPlaybackFinished(StaticActionExecutor::Instance(), *video);
    }
    _currentClip.reset();
    // A film without a player never came on screen.
    if (_videoPlayer) _videoCanvas->Disappear(_fadeTransition);
    RunEndActions();
    Director::NotifyAboutChange();
}

// Also runs after films that were started without PlayInit.
void VideoController::RunEndActions() {
    if (auto* navigation = Hud::Instance()) navigation->HideOverlay();
    if (auto* menus = Engine::FindInScene<MenuController>(Engine::Search::All)) menus->SetBackButtonEnabled(true);
}

std::string VideoController::GetCurrentSubtitle() const {
    if (!_videoPlayer) {
        CLog::Warning(NoPlayer);
        return {};
    }
    if (!_currentVideo) return {};

    // Both frame bounds are inclusive: a subtitle from 10 to 20 shows on frame 20 and is gone on
    // 21. Where two overlap, the earlier in the list wins.
    const int64_t frame = _videoPlayer->Frame();
    for (const GameLogic::VideoSubtitle& subtitle : _currentVideo->Subtitles()) {
        if (subtitle.StartFrame <= frame && frame <= subtitle.EndFrame)
            return LocMan::Get(subtitle.Text, "Not localized!");
    }
    return {};
}

std::string VideoController::GetPlayerInfo() const {
    if (!_videoPlayer) {
        CLog::Warning(NoPlayer);
        return {};
    }
    const Engine::VideoClip* clip = _videoPlayer->Clip();
    if (!clip) return {};
    return Vantor::Format("Clip: {0},progress: {1}/{2}:rate{3}", clip->Name().toStdString(), _videoPlayer->Frame(),
                          clip->FrameCount, clip->FrameRate);
}

} // namespace Client
