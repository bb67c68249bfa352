/*
 * Animates the touch ring and the dialogue banners, and sets the parts of a progress bar.
 */
#include "client/ui/kit/widgets.h"

#include <cmath>

#include "engine/input/input.h"
#include "engine/tween/item_tweens.h"

namespace Client {

using namespace Engine;

void TouchIndicator::OnEnable() {
    SetLocalScale(_image, _startValue);
    _circleSprite->SetAlpha(1);
    TweenLocalScale(_image, _endValue, _duration).SetEase(_inEase);
    // Both tweens last `_duration`, so the object is destroyed just as the ring has finished
    // spreading and fading.
    TweenAlpha(_circleSprite, 0, _duration).SetOwner(this).OnComplete([this] { DestroyObject(this); });
}

void BlackOverlayTweener::Awake() {
    for (Graphic* banner : {_topBanner, _bottomBanner}) SetHitTarget(banner, false);
}

std::vector<Rect> BlackOverlayTweener::Covered() const {
    if (!_in) return {};
    return {WorldRect(_topBanner), WorldRect(_bottomBanner)};
}

void BlackOverlayTweener::Fade(bool in) {
    _in = in;
    // The fades are owned by this component so that they can be stopped here; otherwise a fade in
    // and a fade out that overlap would both drive the same alpha.
    KillTweens(this);
    for (Graphic* banner : {_topBanner, _bottomBanner}) {
        SetHitTarget(banner, in);
        TweenAlpha(banner, in ? 1 : 0, _fadeDuration).SetOwner(this);
    }
}

void ProgressBar::SetProgress(float progress) {
    if (_fillImage) _fillImage->SetFillAmount(progress);
    // A bar 200 wide at 0.5 with a padding of 10 gives 90. Near zero the padding exceeds the
    // filled part, and the width stays at 0.
    if (_fillTransform) _fillTransform->setWidth(std::max(0.0f, SizeOf(this).x() * progress - _transformPadding));
    // Halves round to the even neighbour.
    if (_percentageText) _percentageText->SetText(QString::number(std::lrint(progress * 100)) + '%');
}

} // namespace Client
