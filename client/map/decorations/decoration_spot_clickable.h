// The droplet of a decoration slot: a tap on it, unless it was the end of a pan of the map, moves the camera to the
// slot and raises `clicked` with the zero-based slot index.
#pragma once

#include "client/map/scene/map_tap_handler.h"

namespace Client {

class DecorationSpotClickable : public MapTapHandler {
    Q_OBJECT
    QML_ELEMENT
    /// From 1, as the scene counts.
    ENGINE_PROPERTY(int, slotNumber, 1)

public:
    /// Nothing turns it off; it is there for whoever needs to.
    static inline bool isClickable = true;

    int SlotNumber() const { return _slotNumber; }

Q_SIGNALS:
    void clicked(int slotIndex);

protected:
    bool TakesTaps() const override { return isClickable; }
    void Tapped() override;
};

} // namespace Client
