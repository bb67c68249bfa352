/*
 * Owns the video player, copies its image to the texture whenever that changes, and fades the
 * content in and out. The controller must call Initialize before Update can write texts or a
 * second tap can end the film.
 */
#include "client/story/video/video_canvas.h"

#include "client/story/video/video_controller.h"
#include "client/ui/texts/loc_man.h"
#include "engine/tween/item_tweens.h"

namespace Client {

using namespace Engine;

void VideoCanvas::Awake() {
    _videoPlayer = MakeVideoPlayer();
    _images = _videoPlayer->ImageChanged.Subscribe([this] { _targetTexture->SetImage(_videoPlayer->CurrentImage()); });
    SetRendering(false);
}

void VideoCanvas::OnDestroy() {
    _images = {};
    _fade.Kill();
}

void VideoCanvas::Initialize(VideoController& controller) {
    _videoController = &controller;
}

void VideoCanvas::SetRendering(bool rendering) {
    _rendering = rendering;
    SetActive(_content, rendering);
    if (!rendering) _targetTexture->SetImage({});
}

void VideoCanvas::Appear(bool fadeIn) {
    // Stops a fade-out still in progress, whose completion would otherwise switch rendering off
    // under the new film.
    _fade.Kill();
    SetRendering(true);
    if (!fadeIn) return _content->setOpacity(1);

    _content->setOpacity(0);
    _fade = TweenOpacity(_content, 1, FadeSeconds);
}

void VideoCanvas::Disappear(bool fadeOut) {
    _fade.Kill();
    if (!fadeOut) {
        SetRendering(false);
        _content->setOpacity(0);
        return;
    }
    _fade = TweenOpacity(_content, 0, FadeSeconds).OnComplete([this] { SetRendering(false); });
}

bool VideoCanvas::SkipAvailable() const {
    // With a threshold of 30, a tap at frame 100 opens the window through frame 129.
    return _lastClickAt && Time::FrameCount() < *_lastClickAt + _clickTreshold;
}

void VideoCanvas::OnVideoClicked() {
    // Must be tested before the new tap is stored, or a first tap would count as its own second.
    if (SkipAvailable() && _videoController) _videoController->RequestEnd();
    _lastClickAt = Time::FrameCount();
}

void VideoCanvas::Update() {
    if (!_rendering || !_videoController) return;

    _subtitleLabel->SetText(_videoController->GetCurrentSubtitle());
    _playerInfo->SetText(_videoController->GetPlayerInfo());
    _skipInfo->SetText(SkipAvailable() ? LocMan::Get("DialogText_Skip") : std::string());
}

} // namespace Client
