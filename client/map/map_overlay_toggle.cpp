#include "client/map/map_overlay_toggle.h"

#include "engine/tween/item_tweens.h"

namespace Client {

using namespace Engine;

void MapOverlayToggle::Start() {
    SetActive(this, false);
}

float MapOverlayToggle::OpacityOf(int state) {
    switch (state) {
        case 1: return 0.5f;
        case 2: return 1;
        default: return 0;
    }
}

void MapOverlayToggle::ToggleOverlayMap() {
    _mapState = (_mapState.Get() + 1) % States;
    FadeTo(_mapState);
}

bool MapOverlayToggle::HideOverlayMap() {
    if (_mapState == 0) return false;
    _mapState = 0;
    FadeTo(0);
    return true;
}

void MapOverlayToggle::FadeTo(int state) {
    Timing timing(FadeSeconds);
    timing.Curve = QEasingCurve(Ease::OutCirc);
    // The earlier fades are left to run; each new one takes the picture from where it stands.
    for (Graphic* picture : _spriteRenderers) TweenAlpha(picture, OpacityOf(state), timing);
    for (Graphic* picture : _legendRenderers) TweenAlpha(picture, LegendOpacityOf(state), timing);
}

} // namespace Client
