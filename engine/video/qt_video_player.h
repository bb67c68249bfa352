// The platform's player, through Qt Multimedia. Its frames come as pictures, which the engine draws itself, so a film
// shows under every renderer.
#pragma once

#include <QMediaPlayer>
#include <QVideoSink>
#include <memory>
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
    bool IsPlaying() const override;

    int64_t Frame() const override;
    const VideoClip* Clip() const override { return _clip ? &*_clip : nullptr; }
    QImage CurrentImage() const override { return _image; }

    /// Whether Qt's player is there: it is made for a clip and let go when the clip stops.
    bool HoldsPlatformPlayer() const { return _player != nullptr; }

private:
    /// A listener may stop the film from inside one of the player's own signals, so the player goes once that is over.
    struct DeleteLater {
        void operator()(QObject* object) const { object->deleteLater(); }
    };

    /// Qt's player loads the media backend and every decoding library that it links, some fourteen megabytes, and
    /// keeps the buffers of its film: a game that shows no film, or has shown its last, need not hold them. Its video
    /// sink is its child.
    std::unique_ptr<QMediaPlayer, DeleteLater> _player;
    /// Held while the current clip's signals may reach this object. A frame that the media thread posted before a stop
    /// still arrives at the player, which lives on until its later deletion, and perhaps after this object has gone:
    /// the listeners look here first.
    std::shared_ptr<bool> _listening;
    std::optional<VideoClip> _clip;
    QImage _image;
};

} // namespace Engine
