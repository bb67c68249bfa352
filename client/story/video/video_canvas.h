// The full-screen surface of the story's films: the picture, its subtitle, the hint that a second tap skips, and a
// line for developers. A first tap shows the hint for a moment; a second within it ends the film.
#pragma once

#include <optional>

#include "engine/graphics/label.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "engine/video/video_picture.h"
#include "engine/video/video_player.h"

namespace Client {

class VideoController;

class VideoCanvas : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(QQuickItem, content)
    ENGINE_REFERENCE(Engine::VideoPicture, targetTexture)
    ENGINE_REFERENCE(Engine::Label, subtitleLabel)
    ENGINE_REFERENCE(Engine::Label, playerInfo)
    ENGINE_REFERENCE(Engine::Label, skipInfo)
    /// Frames, not seconds: the window of the second tap.
    ENGINE_PROPERTY(int, clickTreshold, 30)

public:
    static constexpr float FadeSeconds = 1;

    void Initialize(VideoController& controller);
    Engine::IVideoPlayer* VideoPlayer() const { return _videoPlayer.get(); }

    bool IsRendering() const { return _rendering; }
    void SetRendering(bool rendering);
    void Appear(bool fadeIn);
    void Disappear(bool fadeOut);

    Q_INVOKABLE void OnVideoClicked();
    bool SkipAvailable() const;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    Engine::Ref<VideoController> _videoController;
    std::unique_ptr<Engine::IVideoPlayer> _videoPlayer;
    Vantor::Subscription _images;
    Engine::Tween _fade;
    bool _rendering = false;
    /// Kept from one film to the next.
    std::optional<int64_t> _lastClickAt;
};

} // namespace Client
