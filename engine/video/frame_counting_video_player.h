// A player that draws nothing: it counts the clip's frames with the frame clock, and ends when the clip would. It
// stands in where no film can be drawn, as in tests, so that what waits on a film still sees its frames and its end.
#pragma once

#include <optional>

#include "engine/video/video_player.h"
#include "sdk/core/events/subscription.h"

namespace Engine {

class FrameCountingVideoPlayer final : public IVideoPlayer {
public:
    void SetClip(const VideoClip& clip) override;
    void Play() override;
    void Stop() override;
    bool IsPlaying() const override { return static_cast<bool>(_frames); }

    int64_t Frame() const override;
    const VideoClip* Clip() const override { return _clip ? &*_clip : nullptr; }
    QImage CurrentImage() const override { return {}; }

private:
    void Advance();

    std::optional<VideoClip> _clip;
    double _seconds = 0;
    Vantor::Subscription _frames;
};

} // namespace Engine
