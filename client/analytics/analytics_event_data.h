// The one record of the client's own analytics events. Builders fill it; each sink decides by its type what to do.
#pragma once

#include <optional>
#include <variant>

#include "logic/analytics/analytics_event_type.h"
#include "logic/player/wallet/currencies.h"
#include "logic/vocabulary.h"

namespace Client {

using GameLogic::AnalyticsEventType;

/// `std::monostate` is a value that is absent.
using AnalyticsValue = std::variant<std::monostate, std::string, int32_t, int64_t, double, float, bool>;
using AnalyticsParameters = std::vector<std::pair<std::string, AnalyticsValue>>;
using UserProperty = std::pair<std::string, std::string>;

struct CommonAnalyticsEventData {
    struct ResourceCost {
        GameLogic::Currencies Currency{};
        int32_t Amount = 0;
    };

    struct MoneyCost {
        std::string CurrencyCode;
        /// A decimal number, kept as text so that it stays exact.
        std::string Amount;
    };

    /// Takes the level and the age of the account from the current player, if there is one.
    explicit CommonAnalyticsEventData(AnalyticsEventType type, std::optional<std::string> eventName = std::nullopt,
                                      Vantor::VantTime creationTime = Vantor::VantTime::Now());

    /// The id of an event currency, or the name of any other.
    std::string CurrencyAnalyticsName() const;
    std::string ToString() const;

    std::optional<std::string> EventName;
    Vantor::VantDuration TimeSinceAccountCreation;
    int32_t PlayerLevel = 0;
    GameLogic::ItemType ItemInBubble{};
    AnalyticsEventType EventType;
    GameLogic::CurrencySink CurrencySinkTag{};
    GameLogic::CurrencySource CurrencySourceTag{};
    /// The item, product, offer or reason that the event is about.
    std::optional<std::string> ItemName;
    ResourceCost GameResourceCost;
    int32_t SoftCost = 0;
    int32_t HardCost = 0;
    MoneyCost CurrencyCost;
    int32_t PurchaseIndex = 0;
    int32_t Quantity = 0;
    int32_t BubbleCostInDiamonds = 0;
    int64_t NewFreeCurrencySaldo = 0;
    int64_t NewHardCurrencySaldo = 0;
    /// May be forwarded before the sinks know who the player is.
    bool SkipIdValidationQueue = false;
    std::optional<std::string> TransactionId;
    std::optional<std::string> IapPlatformId;
    std::optional<std::string> EventCurrencyId;
    AnalyticsParameters Parameters;
    std::optional<std::string> PossibleError;
    std::optional<std::string> Context;
    /// For a sink that queues the record to say when it did.
    Vantor::VantTime EventTimestamp;
};

} // namespace Client
