// Marks one object of a decoration slot as the view of one decoration. Slots count from 1 here, as in the scene.
#pragma once

#include "client/map/ambient/map_stateful_context.h"
#include "engine/scene/component.h"
#include "logic/player/decorations/decoration_id.h"

namespace Client {

class DecorationBinder : public Engine::Component, public IMapStatefulContext {
    Q_OBJECT
    QML_ELEMENT
    /// "None" for an object that stands in an empty slot.
    ENGINE_STRING(decorationId, "None")
    ENGINE_PROPERTY(int, slotNumber, 1)

public:
    GameLogic::DecorationId DecorationId() const { return GameLogic::DecorationId::FromString(_decorationId); }
    int SlotNumber() const { return _slotNumber; }
};

} // namespace Client
