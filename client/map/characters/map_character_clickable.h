// A tap on a story character of the map, unless it ended a pan of the map: the character turns to the player, talks
// and says one of its lines. The character controller answers it.
#pragma once

#include "engine/input/pointer.h"
#include "engine/scene/component.h"

namespace Client {

class MapCharacterClickable : public Engine::Component, public Engine::IPointerHandler {
    Q_OBJECT
    QML_ELEMENT
    /// The character's own object, which the controller knows it by.
    ENGINE_REFERENCE(QQuickItem, character)

public:
    /// How far the camera may have moved between press and release for a tap, in map units.
    static constexpr float MaxCameraMoveForClick = 0.1f;

protected:
    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnPointerClick(const Engine::PointerEvent& event) override;

private:
    Engine::Routine ClickNextFrame();

    Engine::Vector2 _clickStartPos;
};

} // namespace Client
