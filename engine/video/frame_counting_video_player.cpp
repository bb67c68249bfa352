/*
 * Adds up real frame time while subscribed to the clock, and derives the frame number from that
 * sum on demand.
 */
#include "engine/video/frame_counting_video_player.h"

#include <cmath>

#include "engine/frame/frame_clock.h"

namespace Engine {

void FrameCountingVideoPlayer::SetClip(const VideoClip& clip) {
    // Stop also clears the clip, so it must come before the assignment.
    Stop();
    _clip = clip;
}

void FrameCountingVideoPlayer::Play() {
    if (!_clip) return ErrorReceived.Invoke("No clip to play");
    if (_frames) return;

    _frames = FrameClock::OnPhase(FramePhase::Begin, [this] { Advance(); });
}

void FrameCountingVideoPlayer::Stop() {
    _frames = {};
    _seconds = 0;
    _clip.reset();
}

int64_t FrameCountingVideoPlayer::Frame() const {
    if (!_clip) return 0;
    const auto frame = static_cast<int64_t>(std::floor(_seconds * _clip->FrameRate));
    // At 24 frames a second, a 48-frame clip gives 36 after 1.5 s and stays at 47 from 2 s on.
    return std::min(frame, std::max<int64_t>(_clip->FrameCount - 1, 0));
}

void FrameCountingVideoPlayer::Advance() {
    _seconds += Time::RealDelta();
    if (_seconds * _clip->FrameRate < static_cast<double>(_clip->FrameCount)) return;

    // Stays on its last frame until it is stopped, as a real player does.
    _frames = {};
    ReachedEnd.Invoke();
}

} // namespace Engine
