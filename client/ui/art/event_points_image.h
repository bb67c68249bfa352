// The flying picture of an event points reward, on its way to the event's level indicator.
#pragma once

#include "client/app/pools/object_pool_element.h"

namespace Client {

class EventPointsImage : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The pooled-object part of the same object, which the flights move.
    ObjectPoolElement* PoolElement() const { return Engine::RequireComponent<ObjectPoolElement>(this); }
};

} // namespace Client
