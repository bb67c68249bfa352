// The log of a player's events, which the server keeps in the model and the client only has to read and write.
#pragma once

#include <span>
#include <string>

#include "sdk/features/analytics/analytics_event.h"
#include "sdk/features/analytics/event_log.h"

namespace Vantor {

struct PlayerEventDeserializationFailureSubstitute final : PlayerEventBase {
    Nullable<EntityEventDeserializationFailureInfo> FailureInfo;

    void Initialize(std::span<const uint8_t> payload, const std::exception_ptr& failure);
    std::string EventDescription() const override;
};
VANT_DECLARE(PlayerEventDeserializationFailureSubstitute);

struct PlayerEventLogEntry final : EntityEventLogEntry<PlayerEventBase, PlayerEventDeserializationFailureSubstitute> {
    using EntityEventLogEntry::EntityEventLogEntry;
};
VANT_DECLARE(PlayerEventLogEntry);

class PlayerEventLog final
    : public EntityEventLog<PlayerEventBase, PlayerEventDeserializationFailureSubstitute, PlayerEventLogEntry> {};
VANT_DECLARE(PlayerEventLog);

} // namespace Vantor
