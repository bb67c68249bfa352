// The flying picture of an event currency reward, on its way to the currency's counter. Each currency may draw it in
// a template of its own; the currency art library names it.
#pragma once

#include "client/app/pools/object_pool_element.h"

namespace Client {

class EventCurrencyImage : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The pooled-object part of the same object, which the flights move.
    ObjectPoolElement* PoolElement() const { return Engine::RequireComponent<ObjectPoolElement>(this); }
};

} // namespace Client
