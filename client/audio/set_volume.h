// The master-volume slider's end: a slider's value from 0 to 1 becomes the mixer's overall volume in decibels.
#pragma once

#include "engine/scene/component.h"

namespace Client {

class SetVolume : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    /// The name of the mixer that the slider drives.
    ENGINE_STRING(mixer, "SoundEffects")

public:
    /// 0 is silence.
    Q_INVOKABLE void SetLevel(float sliderValue);
    /// The slider's value for the mixer's overall volume now, so that a slider made again shows where it was left.
    Q_INVOKABLE float Level() const;
};

} // namespace Client
