/*
 * Turns the name that the scene stores on a marker into a hotspot id, and an id back into the name
 * that a later read can parse.
 */
#include "client/map/hotspots/hotspot_marker.h"

#include "sdk/core/logging/clog.h"

namespace Client {

using GameLogic::HotspotId;

HotspotId HotspotMarker::UniqueId() const {
    if (_uniqueId.isEmpty()) return HotspotId::None;
    const auto id = Vantor::TryParseEnum<HotspotId>(_uniqueId.toStdString());
    if (!id) {
        Vantor::CLog::Error("Hotspot marker " + Engine::NameOf(Object()) +
                            " names no hotspot: " + _uniqueId.toStdString());
        return HotspotId::None;
    }
    return *id;
}

void HotspotMarker::SetUniqueId(HotspotId id) {
    // `None` is stored as an empty name, which `UniqueId` reads back as `None` without logging.
    _uniqueId = id == HotspotId::None ? QString() : QString::fromStdString(Vantor::EnumToString(id));
}

} // namespace Client
