// What board events and shop events have in common: a track of levels, perhaps a currency, and an extension that the
// player can buy once the event has run out. None of these bases has a table; the derived classes give the tags.
#pragma once

#include <cstdint>
#include <string>

#include "logic/config/config_prefab_id.h"
#include "logic/config/validatable.h"
#include "logic/events/event_ids.h"
#include "logic/vocabulary.h"
#include "sdk/features/activables/extendable_event.h"

namespace GameLogic {

struct EventCurrencyInfo;
struct EventLevels;
struct InAppProductInfo;

struct ExtendableGameEventInfo : VantActivableConfigData<EventId>, IValidatable {
    GameLogic::EventId EventId;
    VantRef<GameLogic::EventCurrencyInfo> EventCurrencyInfo;
    VantRef<EventLevels> Levels;
    Nullable<Vantor::ExtendableEventParams> ExtendableEventParams;
    VantRef<InAppProductInfo> ExtensionInAppProduct;
    /// No extension is sold this close to the end of the review, since the purchase could complete too late.
    VantDuration ExtensionPurchaseSafetyMargin;
    ConfigPrefabId EndPopupId;
    ConfigPrefabId HudButtonId;

    GameLogic::EventId ConfigKey() const final { return EventId; }
    bool HasCustomCurrency() const { return EventCurrencyInfo != nullptr; }
    bool HasEndPopup() const { return EndPopupId != nullptr; }
    bool HasHudButton() const { return HudButtonId != nullptr; }
};

class ExtendableGameEventStateBase : public ExtendableEventStateBase {
public:
    const Vantor::ExtendableEventParams& ExtendableEventParams() const final;

    void AddPoints(int32_t amount) { Points += amount; }
    /// Whether there is a level after `Level`, and the points reach it.
    bool ReachedNextLevel() const;
    /// Null for an event without a currency.
    Nullable<int64_t> GetCurrency(const PlayerModel& player) const;
    /// Zero before the first activation, null during an endless one, and negative after the end.
    Nullable<VantDuration> GetRemainingTime(const PlayerModel& player) const;

    /// The number of levels that the player has taken, which can lag behind the points.
    int32_t Level = 0;
    int32_t Points = 0;
    /// What the progress bar last showed, and so where its next animation starts.
    int32_t LastSeenPoints = 0;
    int32_t LastSeenLevel = 0;
    /// The event has ended and still owes the player something.
    bool CanBeResolved = false;

protected:
    virtual const ExtendableGameEventInfo& CommonInfo() const = 0;
    const EventLevels& LevelSet() const;

    void OnStartedActivation(IPlayerModelBase& player) override;
    void MarkLevelSeen();
    void MarkPointsSeen();
};

template <class TInfo>
class ExtendableGameEventState : public TypedActivableState<EventId, TInfo, ExtendableGameEventStateBase> {
public:
    using TypedActivableState<EventId, TInfo, ExtendableGameEventStateBase>::TypedActivableState;

    /// Never null in a state that a set hands out.
    Ptr<const TInfo> Info() const { return this->ActivableInfo; }

private:
    const ExtendableGameEventInfo& CommonInfo() const final { return *this->ActivableInfo; }
};

/// An extension that was paid for when its event could no longer be extended. Kept for customer support.
struct StaleExtensionPurchaseInfo {
    GameLogic::EventId EventId;
    VantTime ClaimTime;
};
VANT_DECLARE(StaleExtensionPurchaseInfo);

} // namespace GameLogic
