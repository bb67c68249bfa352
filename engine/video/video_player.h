// Plays one film at a time and tells which of its frames is showing. `MakeVideoPlayer` gives the platform's player,
// or, where nothing can draw a film, one that only counts its frames in time and ends as the film would.
#pragma once

#include <QImage>
#include <memory>
#include <string>

#include "engine/video/video_clip.h"
#include "sdk/core/events/event.h"

namespace Engine {

class IVideoPlayer {
public:
    virtual ~IVideoPlayer() = default;

    /// Takes the clip, and shows its first frame once it plays.
    virtual void SetClip(const VideoClip& clip) = 0;
    virtual void Play() = 0;
    /// Goes back to the start, and forgets the clip.
    virtual void Stop() = 0;
    virtual bool IsPlaying() const = 0;

    /// Counted from 0 at the clip's start.
    virtual int64_t Frame() const = 0;
    virtual const VideoClip* Clip() const = 0;
    /// Null while there is nothing to show.
    virtual QImage CurrentImage() const = 0;

    /// The last frame has been shown.
    Vantor::Event<> ReachedEnd;
    Vantor::Event<const std::string&> ErrorReceived;
    Vantor::Event<> ImageChanged;
};

std::unique_ptr<IVideoPlayer> MakeVideoPlayer();

} // namespace Engine
