// A tap on an object of the map that is not the end of a pan: a press and a release over the object count only when
// the camera stood still in between. The camera coasts on after a pan, so the tap is judged a frame after the release;
// it is also dropped while a scene of the story plays or a dialogue holds the map's input, and while the popups come or
// go. The character, the decoration droplet and the hotspot marker each say what a tap does, and what more holds theirs
// back.
#pragma once

#include "engine/input/pointer.h"
#include "engine/scene/component.h"

namespace Client {

class MapTapHandler : public Engine::Component, public Engine::IPointerHandler {
    Q_OBJECT
    QML_ANONYMOUS

public:
    /// How far the camera may have moved between press and release for a tap, in map units.
    static constexpr float MaxCameraMoveForClick = 0.1f;

protected:
    /// Judges a tap a frame from now against the camera's position at the last press, as a release does.
    void JudgeTapNextFrame();

    /// Whether taps of this kind count at all; asked at the press, at the release and when the tap is judged.
    virtual bool TakesTaps() const { return true; }
    /// Whether something of this kind's own holds a tap back when it is judged.
    virtual bool HoldsTapBack() const { return false; }
    /// A press that `TakesTaps`, once the camera's position is noted.
    virtual void Pressed() {}
    /// The frame after the release, before the tap is judged, whatever it turns out to be.
    virtual void Settled() {}
    virtual void Tapped() = 0;

private:
    void OnPointerDown(const Engine::PointerEvent& event) final;
    void OnPointerClick(const Engine::PointerEvent& event) final;
    Engine::Routine JudgeTap();

    Engine::Vector2 _clickStartPos;
};

} // namespace Client
