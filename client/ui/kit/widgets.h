// Small pieces that several views share: the mark of a touch, the banners around a dialogue, and a plain progress bar.
#pragma once

#include <vector>

#include "engine/graphics/label.h"
#include "engine/graphics/picture.h"
#include "engine/scene/component.h"
#include "engine/scene/geometry.h"
#include "engine/tween/easing.h"

namespace Client {

/// A ring that spreads and fades as soon as it is enabled, and then destroys its object.
class TouchIndicator : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(Engine::Graphic, circleSprite)
    ENGINE_REFERENCE(QQuickItem, image)
    ENGINE_PROPERTY(QEasingCurve::Type, inEase, Engine::Ease::OutCubic)
    ENGINE_PROPERTY(float, duration, 0.4f)
    ENGINE_PROPERTY(float, startValue, 0.3f)
    ENGINE_PROPERTY(float, endValue, 1)

protected:
    void OnEnable() override;
};

/// The banners catch touches from the start of fading in to the start of fading out.
class BlackOverlayTweener : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(Engine::Graphic, topBanner)
    ENGINE_REFERENCE(Engine::Graphic, bottomBanner)
    ENGINE_PROPERTY(float, fadeDuration, 0.3f)

public:
    void FadeIn() { Fade(true); }
    void FadeOut() { Fade(false); }
    /// Where the banners stand on the screen from the start of their fading in to the start of their fading out; none
    /// otherwise.
    std::vector<Engine::Rect> Covered() const;

protected:
    void Awake() override;

private:
    void Fade(bool in);

    bool _in = false;
};

/// Drives whichever of its three parts it is given. The kit has a `ProgressBar` too, hence the other name in QML.
class ProgressBar : public Engine::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(ProgressFill)
    ENGINE_OPTIONAL_REFERENCE(Engine::Picture, fillImage)
    /// Is made as wide as the filled part of the bar, less the padding.
    ENGINE_OPTIONAL_REFERENCE(QQuickItem, fillTransform)
    ENGINE_OPTIONAL_REFERENCE(Engine::Label, percentageText)
    ENGINE_PROPERTY(float, transformPadding, 0)

public:
    /// From 0 to 1.
    void SetProgress(float progress);
};

} // namespace Client
