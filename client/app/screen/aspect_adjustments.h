// The HUD is laid out for one shape of phone. These adapt it to the screen's shape when a scene starts.
#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "sdk/core/enum.h"

namespace Client {

VANT_ENUM(KnownAspects, AspectIPad = 0, Aspect16x10 = 1, AspectIPhone8 = 2, AspectIPhoneMax = 3, AspectIPhoneX = 4,
          Aspect20x9 = 5, AspectUnknown = 6);

namespace AspectRatioTweaker {

/// The aspect is width divided by height.
KnownAspects Classify(float aspect);
KnownAspects CameraAspect();
/// What the tutorial hand adds to its height on this screen.
float AdjustedY();

} // namespace AspectRatioTweaker

/// Moves a group of bottom buttons down from its designed position, by how wide the screen is.
class BottomButtonsCanvasScaler : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(QQuickItem, rect)
    ENGINE_PROPERTY(float, valueX, 0)
    ENGINE_PROPERTY(float, valueY, 0)
    ENGINE_PROPERTY(bool, isGarageButton, false)

protected:
    void Start() override;
};

/// Makes a tablet-like screen keep its design height instead of its width.
class TabletUIScaler : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT

protected:
    void Start() override;

private:
    void MatchScreen();

    std::optional<bool> _isTablet;
    Vantor::Subscription _screenChanged;
};

} // namespace Client
