// An overlay drawing over the map that each toggle fades one step on: hidden, half seen, wholly seen, hidden again.
// The step changes at once, so that a button can show it before the fade has gone far.
// Each picture of the overlay fades by its own colour's alpha; a toggle in the middle of a fade starts the next one
// from where the picture stands. The overlay's legend, such as the names on a plan, shows whole in both steps that
// show the drawing, so that the first press already shows something that reads.
#pragma once

#include "engine/graphics/graphic.h"
#include "engine/scene/component.h"

namespace Client {

class MapOverlayToggle : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCES(Engine::Graphic, spriteRenderers)
    ENGINE_REFERENCES(Engine::Graphic, legendRenderers)
    /// Kept for the scene's sake; the fades use their own opacities.
    ENGINE_PROPERTY(float, overlayTransparency, 0.5f)
    /// 0, 1 or 2: the step that the overlay fades to, for the toggle's button to show at once.
    ENGINE_OBSERVABLE(int, mapState, 0)

public:
    static constexpr int States = 3;
    static constexpr float FadeSeconds = 0.5f;

    Q_INVOKABLE void ToggleOverlayMap();
    /// Fades the overlay away from either step that shows it. False, and nothing, while it is hidden.
    bool HideOverlayMap();

    int MapState() const { return _mapState; }
    /// 0, 0.5 and 1 for the three states; 0 for any other value.
    static float OpacityOf(int state);
    /// The legend's: 0 while hidden, else 1.
    static float LegendOpacityOf(int state) { return OpacityOf(state) > 0 ? 1 : 0; }

protected:
    void Start() override;

private:
    void FadeTo(int state);
};

} // namespace Client
