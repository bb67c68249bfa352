#include "engine/video/qt_video_player.h"

#include <QGuiApplication>
#include <QUrl>
#include <QVideoFrame>

#include "engine/frame/guard.h"
#include "engine/video/frame_counting_video_player.h"

namespace Engine {
namespace {

constexpr double MillisecondsPerSecond = 1000;

} // namespace

QtVideoPlayer::QtVideoPlayer() = default;

QtVideoPlayer::~QtVideoPlayer() {
    _listening.reset();
    if (_player) QObject::disconnect(_player.get(), nullptr, nullptr, nullptr);
    // Nothing of the player's is running any more, and the event loop may never come round to a later deletion.
    delete _player.release();
}

void QtVideoPlayer::SetClip(const VideoClip& clip) {
    Stop();
    _clip = clip;
    _player.reset(new QMediaPlayer);
    _listening = std::make_shared<bool>(true);
    const std::weak_ptr<bool> listening = _listening;
    auto* sink = new QVideoSink(_player.get());
    _player->setVideoSink(sink);
    QObject::connect(sink, &QVideoSink::videoFrameChanged, _player.get(), [this, listening](const QVideoFrame& frame) {
        if (listening.expired() || !_clip) return;
        _image = frame.toImage();
        Guarded([this] { ImageChanged.Invoke(); });
    });
    QObject::connect(_player.get(), &QMediaPlayer::mediaStatusChanged, _player.get(),
                     [this, listening](QMediaPlayer::MediaStatus status) {
                         if (listening.expired()) return;
                         if (status == QMediaPlayer::EndOfMedia && _clip) Guarded([this] { ReachedEnd.Invoke(); });
                     });
    QObject::connect(_player.get(), &QMediaPlayer::errorOccurred, _player.get(),
                     [this, listening](QMediaPlayer::Error, const QString& message) {
                         if (!listening.expired() && _clip)
                             Guarded([&] { ErrorReceived.Invoke(message.toStdString()); });
                     });
    _player->setSource(QUrl::fromLocalFile(clip.Path));
}

void QtVideoPlayer::Play() {
    if (_player) _player->play();
}

void QtVideoPlayer::Stop() {
    _clip.reset();
    _image = {};
    _listening.reset();
    if (!_player) return;

    QObject::disconnect(_player->videoSink(), nullptr, nullptr, nullptr);
    QObject::disconnect(_player.get(), nullptr, nullptr, nullptr);
    _player->stop();
    _player.reset();
}

bool QtVideoPlayer::IsPlaying() const {
    return _player && _player->playbackState() == QMediaPlayer::PlayingState;
}

int64_t QtVideoPlayer::Frame() const {
    if (!_clip || !_player) return 0;
    return static_cast<int64_t>(static_cast<double>(_player->position()) * _clip->FrameRate / MillisecondsPerSecond);
}

std::unique_ptr<IVideoPlayer> MakeVideoPlayer() {
    // Without a screen there is nobody to watch, and the time of a test is its own, not the player's.
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        return std::make_unique<FrameCountingVideoPlayer>();
    // The ffmpeg backend reads every film that the game makes; it must be chosen before the first player exists.
    if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND")) qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    return std::make_unique<QtVideoPlayer>();
}

} // namespace Engine
