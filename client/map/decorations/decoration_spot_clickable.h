// The droplet of a decoration slot: a tap on it, unless it was the end of a pan of the map, moves the camera to the
// slot and raises `clicked` with the zero-based slot index.
#pragma once

#include "engine/input/pointer.h"
#include "engine/scene/component.h"

namespace Client {

class DecorationSpotClickable : public Engine::Component, public Engine::IPointerHandler {
    Q_OBJECT
    QML_ELEMENT
    /// From 1, as the scene counts.
    ENGINE_PROPERTY(int, slotNumber, 1)

public:
    /// How far the camera may have moved between press and release for a tap, in map units.
    static constexpr float MaxCameraMoveForClick = 0.1f;

    /// Nothing turns it off; it is there for whoever needs to.
    static inline bool isClickable = true;

    int SlotNumber() const { return _slotNumber; }

Q_SIGNALS:
    void clicked(int slotIndex);

protected:
    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnPointerClick(const Engine::PointerEvent& event) override;

private:
    Engine::Routine ClickNextFrame();

    Engine::Vector2 _clickStartPos;
};

} // namespace Client
