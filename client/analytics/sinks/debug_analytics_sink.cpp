/*
 * Each frame the two queues are emptied; their content is counted as arriving before or after the
 * player was known, and kept if collecting is switched on. The counts run on for the life of the
 * object, while the kept records last until a dump logs them as one JSON text and clears them. The
 * helpers build that JSON with its members in the order written here.
 */
#include "client/analytics/sinks/debug_analytics_sink.h"

#include <nlohmann/json.hpp>

#include "client/app/session/vantor_client.h"
#include "logic/board/item_type.h"
#include "sdk/core/logging/clog.h"

namespace Client {

using namespace GameLogic;

namespace {

using Json = nlohmann::ordered_json;

Json TextOrNull(const std::optional<std::string>& text) {
    return text ? Json(*text) : Json();
}

Json Describe(const AnalyticsParameters& parameters) {
    Json object = Json::object();
    for (const auto& [name, value] : parameters) {
        // A parameter without a value becomes null; the others keep their JSON type, so a number
        // is not turned into a text.
        object[name] = std::visit(
            []<class Value>(const Value& held) {
                if constexpr (std::is_same_v<Value, std::monostate>) {
                    return Json();
                } else {
                    return Json(held);
                }
            },
            value);
    }
    return object;
}

Json Describe(const CommonAnalyticsEventData& event) {
    // The JSON library makes an object of a list whose elements are all pairs that begin with a
    // string. An entry of another shape would turn the whole event into an array.
    return {
        {"EventName", TextOrNull(event.EventName)},
        {"TimeSinceAccountCreation", event.TimeSinceAccountCreation.ToString()},
        {"PlayerLevel", event.PlayerLevel},
        {"ItemInBubble", ToString(event.ItemInBubble)},
        {"EventType", ToString(event.EventType)},
        {"CurrencySinkTag", ToString(event.CurrencySinkTag)},
        {"CurrencySourceTag", ToString(event.CurrencySourceTag)},
        {"ItemName", TextOrNull(event.ItemName)},
        {"GameResourceCost",
         {{"Currency", ToString(event.GameResourceCost.Currency)}, {"Amount", event.GameResourceCost.Amount}}},
        {"SoftCost", event.SoftCost},
        {"HardCost", event.HardCost},
        {"CurrencyCost", {{"CurrencyCode", event.CurrencyCost.CurrencyCode}, {"Amount", event.CurrencyCost.Amount}}},
        {"PurchaseIndex", event.PurchaseIndex},
        {"Quantity", event.Quantity},
        {"BubbleCostInDiamonds", event.BubbleCostInDiamonds},
        {"NewFreeCurrencySaldo", event.NewFreeCurrencySaldo},
        {"NewHardCurrencySaldo", event.NewHardCurrencySaldo},
        {"SkipIdValidationQueue", event.SkipIdValidationQueue},
        {"TransactionId", TextOrNull(event.TransactionId)},
        {"IapPlatformId", TextOrNull(event.IapPlatformId)},
        {"EventCurrencyId", TextOrNull(event.EventCurrencyId)},
        {"Parameters", Describe(event.Parameters)},
        {"PossibleError", TextOrNull(event.PossibleError)},
        {"Context", TextOrNull(event.Context)},
        {"EventTimestamp", event.EventTimestamp.ToString()},
    };
}

} // namespace

void DebugAnalyticsSink::Update() {
    // Never goes back to false. It is set before the queues are emptied, so what was queued just
    // before the player appeared counts as post-initialization.
    if (VantorClient::PlayerModel()) _isInitialized = true;
    Counts& counts = _isInitialized ? _postInitialization : _preInitialization;

    // Takes the whole queue out first, which leaves an empty one for new arrivals and lets the
    // events be moved.
    for (CommonAnalyticsEventData& event : std::exchange(_eventsQueue, {})) {
        ++counts.Events;
        // An event that needs a player's id but came before there was a player. It is included in
        // the event count as well.
        if (!_isInitialized && !event.SkipIdValidationQueue) ++_unexpectedUserEvents;
        if (_collectEvents) _sentEvents.push_back(std::move(event));
    }
    for (const auto& [key, value] : std::exchange(_propertiesQueue, {})) {
        ++counts.Properties;
        // Only the last value of a key is kept, while the count covers each arrival: one key set
        // three times counts 3 and is dumped once.
        if (_collectEvents) _sentProperties.AddOrReplace(key, value);
    }
}

void DebugAnalyticsSink::DisplayStats() const {
    CLog::Log("[Analytics] Events [pre={0}][post={1}][unexpected={2}], properties [pre={3}][post={4}]",
              _preInitialization.Events, _postInitialization.Events, _unexpectedUserEvents,
              _preInitialization.Properties, _postInitialization.Properties);
}

void DebugAnalyticsSink::DumpStats() {
    Json collected = {{"Events", Json::array()}, {"Properties", Json::object()}};
    for (const CommonAnalyticsEventData& event : _sentEvents) collected["Events"].push_back(Describe(event));
    for (const auto& [key, value] : _sentProperties) collected["Properties"][key] = value;
    // The arguments ask for a single line with non-ASCII text left unescaped. The replace handler
    // puts a substitute character for invalid UTF-8, where the default would throw.
    CLog::Log("{0}", collected.dump(-1, ' ', false, Json::error_handler_t::replace));
    _sentEvents.clear();
    _sentProperties.Clear();
}

} // namespace Client
