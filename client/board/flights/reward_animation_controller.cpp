/*
 * Turns a batch of rewards into pictures that fly to their destinations. Both ways in end at
 * Animate, which lets Plan pick the rewards that can fly, tells their receivers to expect them,
 * and hands each chunk to Schedule with a growing delay. Schedule waits out that delay, starts the
 * flight through _flightController and reports the landing. Plan reads the maps that OnAwake fills
 * and the event targets registered from outside, so a reward whose destination is not known at
 * that moment is dropped, not postponed.
 */
#include "client/board/flights/reward_animation_controller.h"

#include "client/app/helpers/math_extensions.h"
#include "client/app/pools/object_pool_extensions.h"
#include "client/app/session/vantor_client.h"
#include "client/board/board_links.h"
#include "client/board/flights/reward_destination.h"
#include "client/board/flights/reward_flight_rules.h"
#include "client/board/items/item_object_pool.h"
#include "client/ui/art/art_libraries.h"
#include "logic/board/items/item_definition.h"
#include "logic/config/shared_game_config.h"
#include "logic/player/player_model.h"
#include "logic/player/rewards/rewards.h"
#include "logic/player/story/scripted_event_context.h"
#include "sdk/core/logging/clog.h"

namespace Client {

using namespace Engine;
using namespace GameLogic;
using MathExtensions::Disperse;

namespace {

std::shared_ptr<ElementPool> PoolOf(const ItemDefinition* item) {
    return item ? std::make_shared<ItemObjectPool>(item, GameObjectPoolManager::Instance()) : nullptr;
}

// A destination without this component is still flown to; it is just not told about it.
IRewardDestination* ReceiverOn(QQuickItem* destination) {
    return destination ? GetComponent<IRewardDestination>(destination) : nullptr;
}

// Gives null both for a key that is missing and for an entry whose reference is empty, so callers
// need one check. Looking up with find also keeps a miss from adding an entry.
template <class Key, class Target>
Target* FindIn(const std::map<Key, Ref<Target>>& targets, const Key& key) {
    const auto found = targets.find(key);
    return found == targets.end() ? nullptr : found->second.Get();
}

} // namespace

void RewardAnimationController::AnimateRewardsCollection(Vector2 from, const RewardList& rewards,
                                                         std::optional<Vector2> overrideTarget, Callback onCompletion) {
    std::vector<PlacedReward> placed;
    for (const auto& reward : rewards) placed.emplace_back(from, reward);
    Animate(placed, overrideTarget, std::move(onCompletion));
}

void RewardAnimationController::AnimateRewardsCollection(const std::vector<PlacedReward>& rewards,
                                                         Callback onCompletion) {
    Animate(rewards, std::nullopt, std::move(onCompletion));
}

void RewardAnimationController::AddEventCurrencyDestination(EventCurrencyId eventCurrencyId, ObjectArg item) {
    Ref<QQuickItem>& destination = _eventCurrencyDestinations[eventCurrencyId];
    // The lookup above creates an empty entry for a new currency. Only a filled reference blocks
    // the registration, so an entry that is empty for whatever reason takes the next item.
    if (destination) return;

    CLog::Log("[Rewards] Adding destination for [currency={0}] - [transform={1}]", eventCurrencyId, NameOf(item));
    destination = static_cast<QQuickItem*>(item);
}

void RewardAnimationController::SetEventPointsTarget(ObjectArg target, EventId eventId) {
    _eventPointTargets[eventId] = static_cast<QQuickItem*>(target);
}

// Indexes the three lists from the scene by category. Each list has its own map, so a category may
// appear both in and outside the garage, but twice in one list throws. Until this has run, only
// event currencies and event points can find a destination.
void RewardAnimationController::OnAwake() {
    const auto index = [](const auto& entries, auto& byCategory) {
        for (const auto& entry : entries) {
            if (byCategory.emplace(entry->_category, entry).second) continue;
            throw DuplicateKeyException("A reward category is listed twice");
        }
    };
    index(_animationProperties, _animationProps);
    index(_inGarageDestinations, _inGarage);
    index(_outsideOfGarageDestinations, _outsideOfGarage);
}

void RewardAnimationController::Animate(const std::vector<PlacedReward>& rewards, std::optional<Vector2> overrideTarget,
                                        Callback onCompletion) {
    const std::vector<Delivery> deliveries = Plan(rewards);
    // With no flights there is no landing to carry the callback, so it is deferred here instead.
    // Callers can thus rely on it never running inside their own call.
    if (deliveries.empty() && onCompletion) CallAfter(0, onCompletion);

    // The delay runs on across all deliveries. With the default 0.2 between items and 0.1 between
    // categories, and leaving the dispersion aside, deliveries of two chunks and one chunk start
    // at 0, 0.2 and 0.5.
    float delay = 0;
    for (const Delivery& delivery : deliveries) {
        if (IRewardDestination* receiver = ReceiverOn(delivery.Destination)) receiver->StartReceiving();

        const Vector2 to = overrideTarget.value_or(WorldPosition(delivery.Destination));
        for (int chunk = 1; chunk <= delivery.Chunks; ++chunk) {
            // The delivery is compared by address because two deliveries may hold equal values.
            // Only the flight that starts last carries onCompletion, which relies on Plan leaving
            // out deliveries with zero chunks: one at the end would lose the callback.
            const bool isLast = chunk == delivery.Chunks && &delivery == &deliveries.back();
            Schedule(delivery, to, delay, isLast ? onCompletion : nullptr);
            delay += Disperse(_delayBetweenItems, _delayBetweenItemsDispersion);
        }
        delay += Disperse(_delayBetweenCategories, _delayBetweenCategoriesDispersion);
    }
}

// A reward that cannot fly is left out altogether: its destination would otherwise wait for a landing for ever.
auto RewardAnimationController::Plan(const std::vector<PlacedReward>& rewards) const -> std::vector<Delivery> {
    // Asked once, so that the whole batch is sorted by the same state of the board.
    const bool onTheBoard = IsOnTheBoard();
    std::vector<Delivery> deliveries;
    for (const auto& [from, reward] : rewards) {
        const RewardCategory category = RewardFlightRules::ToCategory(reward ? &*reward : nullptr, onTheBoard);
        // A null reward comes out as Unknown too, so the reward may be dereferenced from here on.
        if (category == RewardCategory::Unknown) continue;

        QQuickItem* destination = ToDestination(*reward, category, onTheBoard);
        const int chunks = RewardFlightRules::ChunksCount(*reward);
        if (!destination || chunks == 0) continue;

        if (auto pool = ToPool(*reward, category)) deliveries.push_back({from, destination, std::move(pool), chunks});
    }
    return deliveries;
}

void RewardAnimationController::Schedule(const Delivery& delivery, Vector2 to, float delay, Callback afterLanding) {
    // The receiver is looked up again on landing, and hears of it before afterLanding runs. The
    // inner lambda copies the delivery, since the vector in Animate is gone by the time the delay
    // ends.
    const auto land = [destination = delivery.Destination, afterLanding = std::move(afterLanding)] {
        if (IRewardDestination* receiver = ReceiverOn(destination)) receiver->FinishReceiving();
        if (afterLanding) afterLanding();
    };
    CallAfter(delay, [this, delivery, to, land] {
        _flightController->Fly(delivery.Visuals, delivery.From, to, _rewardsFlightMode, land);
    });
}

bool RewardAnimationController::IsOnTheBoard() const {
    const auto* board = dynamic_cast<const ISharedBoardController*>(_boardController.Get());
    return board && board->BoardActive(nullptr);
}

// Event currencies and event points are found by their own id and never fall back to the category
// lists. An unregistered id therefore means no flight, even if a list has an entry for that
// category.
QQuickItem* RewardAnimationController::ToDestination(const PlayerReward& reward, RewardCategory category,
                                                     bool onTheBoard) const {
    if (const auto* currency = dynamic_cast<const RewardEventCurrency*>(&reward)) {
        return FindIn(_eventCurrencyDestinations, currency->EventCurrencyId);
    }
    if (const auto* points = dynamic_cast<const RewardEventPoints*>(&reward)) {
        return FindIn(_eventPointTargets, points->EventId);
    }
    const FlightDestination* entry = FindIn(onTheBoard ? _inGarage : _outsideOfGarage, category);
    return entry ? entry->_destination.Get() : nullptr;
}

// An item flies as its own picture whatever its category: one collected for coins on the board
// heads for the coin destination but still looks like the item. Items and event points need no
// player model; the other kinds do not fly without one.
std::shared_ptr<ElementPool> RewardAnimationController::ToPool(const PlayerReward& reward,
                                                               RewardCategory category) const {
    if (const auto* item = dynamic_cast<const RewardItem*>(&reward)) return PoolOf(&item->Item());
    if (category == RewardCategory::EventPoints) return UiArt().EventPointsPool();

    const auto player = VantorClient::PlayerModel();
    if (!player) return nullptr;
    if (const auto* currency = dynamic_cast<const RewardEventCurrency*>(&reward)) {
        return EventsFromBoard::CurrencyPictures(currency->EventCurrencyId, *player);
    }
    const AnimationProperties* picture = FindIn(_animationProps, category);
    return picture ? PoolOf(player->Config().LookupItem(ParseEnum<ItemType>(picture->_itemType))) : nullptr;
}

} // namespace Client
