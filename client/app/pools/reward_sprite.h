// The pooled picture that stands for a reward which is no item.
#pragma once

#include "engine/graphics/picture.h"
#include "engine/scene/component.h"

namespace Client {

class RewardSprite : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(Engine::Picture, rewardIcon)

public:
    void SetSprite(const QString& sprite) { _rewardIcon->SetSource(sprite); }
};

} // namespace Client
