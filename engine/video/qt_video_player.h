// The platform's player, through Qt Multimedia. Its frames come as pictures, which the engine draws itself, so a film
// shows under every renderer.
#pragma once

#include <QMediaPlayer>
#include <QVideoSink>
#include <optional>

#include "engine/video/video_player.h"

namespace Engine {

class QtVideoPlayer final : public IVideoPlayer {
public:
    QtVideoPlayer();
    ~QtVideoPlayer() override;

    void SetClip(const VideoClip& clip) override;
    void Play() override;
    void Stop() override;
    bool IsPlaying() const override { return _player.playbackState() == QMediaPlayer::PlayingState; }

    int64_t Frame() const override;
    const VideoClip* Clip() const override { return _clip ? &*_clip : nullptr; }
    QImage CurrentImage() const override { return _image; }

private:
    QMediaPlayer _player;
    QVideoSink _sink;
    std::optional<VideoClip> _clip;
    QImage _image;
};

} // namespace Engine
