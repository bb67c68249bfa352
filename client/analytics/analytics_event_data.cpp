/*
 * Fills a new record with what the current player tells, and turns a finished one into text. The
 * builders set the other fields after construction.
 */
#include "client/analytics/analytics_event_data.h"

#include "client/app/session/vantor_client.h"
#include "logic/player/player_model.h"
#include "logic/player/statistics.h"
#include "sdk/core/text/format.h"

namespace Client {

using namespace GameLogic;

CommonAnalyticsEventData::CommonAnalyticsEventData(AnalyticsEventType type, std::optional<std::string> eventName,
                                                   VantTime creationTime)
    : EventName(std::move(eventName)), EventType(type) {
    const auto player = VantorClient::PlayerModel();
    // Without a player the record is still usable: PlayerLevel stays 0 and the account age keeps
    // its default.
    if (!player) return;
    TimeSinceAccountCreation = creationTime - player->Statistics->GetFirstGameStartTime();
    PlayerLevel = player->PlayerLevel();
}

std::string CommonAnalyticsEventData::CurrencyAnalyticsName() const {
    const Currencies currency = GameResourceCost.Currency;
    // An event currency without an id yields an empty string, not the enum's name.
    return currency == Currencies::EventCurrency ? EventCurrencyId.value_or("") : Format("{0}", currency);
}

std::string CommonAnalyticsEventData::ToString() const {
    return Format("EventType: {0}\nEventName: {1}\nItemName: {2}", EventType, EventName.value_or(""),
                  ItemName.value_or(""));
}

} // namespace Client
