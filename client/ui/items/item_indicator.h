// The small icon on the corner of a cell or a button that tells what kind of reward waits there.
#pragma once

#include "client/ui/art/indicator_type.h"
#include "engine/graphics/picture.h"
#include "engine/scene/component.h"
#include "logic/vocabulary.h"

namespace Client {

class ItemIndicator : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(Engine::Picture, icon)

public:
    void SetActive(bool active) { Engine::SetActive(this, active); }
    /// `None` hides the indicator.
    void SetItem(IndicatorType type);
    /// Always shows something: the generic icon for a reward that has none of its own, and for null.
    void SetRewardItem(const GameLogic::PlayerReward* reward);
};

} // namespace Client
