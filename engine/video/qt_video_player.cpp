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

QtVideoPlayer::QtVideoPlayer() {
    _player.setVideoSink(&_sink);
    QObject::connect(&_sink, &QVideoSink::videoFrameChanged, &_sink, [this](const QVideoFrame& frame) {
        if (!_clip) return;
        _image = frame.toImage();
        Guarded([this] { ImageChanged.Invoke(); });
    });
    QObject::connect(&_player, &QMediaPlayer::mediaStatusChanged, &_player, [this](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::EndOfMedia && _clip) Guarded([this] { ReachedEnd.Invoke(); });
    });
    QObject::connect(&_player, &QMediaPlayer::errorOccurred, &_player,
                     [this](QMediaPlayer::Error, const QString& message) {
                         if (_clip) Guarded([&] { ErrorReceived.Invoke(message.toStdString()); });
                     });
}

QtVideoPlayer::~QtVideoPlayer() {
    QObject::disconnect(&_sink, nullptr, nullptr, nullptr);
    QObject::disconnect(&_player, nullptr, nullptr, nullptr);
}

void QtVideoPlayer::SetClip(const VideoClip& clip) {
    Stop();
    _clip = clip;
    _player.setSource(QUrl::fromLocalFile(clip.Path));
}

void QtVideoPlayer::Play() {
    _player.play();
}

void QtVideoPlayer::Stop() {
    _clip.reset();
    _player.stop();
    _player.setSource({});
    _image = {};
}

int64_t QtVideoPlayer::Frame() const {
    if (!_clip) return 0;
    return static_cast<int64_t>(static_cast<double>(_player.position()) * _clip->FrameRate / MillisecondsPerSecond);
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
