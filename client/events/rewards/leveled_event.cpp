/*
 * Turns the state of a board or shop event into a record of functions that a reward bar can call
 * without knowing the kind. Record builds the shared part from the event's id, and the two
 * factories add the chest, the points and the rule for showing the bar. Progress is looked up in
 * the player's state at each call, while the track of levels comes from the shared config, so
 * reading the track needs a session with a player. The remaining methods pass their question on to
 * that track.
 */
#include "client/events/rewards/leveled_event.h"

#include "client/analytics/builders/event_analytics.h"
#include "client/app/session/static_action_executor.h"
#include "client/app/session/vantor_client.h"
#include "client/events/event_popup_links.h"
#include "logic/actions/events/board_event_actions.h"
#include "logic/actions/events/shop_event_actions.h"
#include "logic/config/shared_game_config.h"
#include "logic/events/board_events/board_event_model.h"
#include "logic/events/levels/event_levels.h"
#include "logic/events/shop_events/shop_event_model.h"
#include "logic/player/player_model.h"
#include "sdk/core/logging/clog.h"

namespace Client {

using namespace GameLogic;

namespace {

// Has no fallback, unlike FindState: the session must have a player when this is called.
PlayerModel& Player() {
    return *VantorClient::PlayerModel();
}

/// The getters fall back to what the record was made with while the session has no such state.
template <class TState, class TSet>
const TState* FindState(TSet PlayerModel::* set, EventId id) {
    const Ptr<PlayerModel> player = VantorClient::PlayerModel();
    if (!player) return nullptr;
    // `set` names the member of the player that holds the states, so the same lookup serves board
    // and shop events.
    return ((*player).*set)->TryGetState(id);
}

/// What the records of both kinds share: the event's track in `infos`, the player's state of it in `states`, and the
/// actions that claim a level and note what was seen. The chest, the points and the bar are each kind's own.
template <class TClaim, class TNoteSeen, class TState, class TStates, class TInfo>
LeveledEvent Record(const TState& state, TStates PlayerModel::* states,
                    GameConfigLibrary<EventId, TInfo> SharedGameConfig::* infos) {
    // These are copied out because the functions below outlive this call and must not hold on to
    // `state`.
    const GameLogic::EventId id = state.ActivableId;
    const int32_t seenPoints = state.LastSeenPoints;
    const int32_t seenLevel = state.LastSeenLevel;
    const auto find = [id, states] { return FindState<TState>(states, id); };
    // The return type has to be spelled out. Without it the lambda would return a copy, and
    // getLevels would hand out a reference to a temporary.
    const auto levels = [id, infos]() -> const EventLevels& { return *(Player().Config().*infos)[id].Levels; };

    // With 3 and 120 as the seen level and points, a session that has lost the state answers 3 and
    // 120. A bar that compares them with what it last saw then finds no change to play. The claim
    // action itself carries only the event's id; the level is passed to analytics alone.
    return {
        .EventId = id,
        .claimLevelAction =
            [id, levels](int32_t level) {
                GenericAnalyticsExtensions::ClaimedEventLevel(Analytics(), id, levels(), level);
                StaticActionExecutor::Instance().ExecuteAction(TClaim(id, true));
            },
        .setSeenAction = [id] { StaticActionExecutor::Instance().ExecuteAction(TNoteSeen(id)); },
        .getLevels = levels,
        .getLevel = [find, seenLevel] { return find() ? find()->Level : seenLevel; },
        .getPoints = [find, seenPoints] { return find() ? find()->Points : seenPoints; },
        .seenPoints = seenPoints,
        .seenLevel = seenLevel,
    };
}

} // namespace

LeveledEvent LeveledEvent::ForBoardEvent(const BoardEventModel& state) {
    LeveledEvent event = Record<TryClaimBoardEventLevelReward, UpdateBoardEventLastSeenState>(
        state, &PlayerModel::BoardEvents, &SharedGameConfig::BoardEvents);
    const GameLogic::EventId id = state.ActivableId;
    event.chestClicked = [id](MenuController& menus) {
        EventPopupLinks::Open(EventPopupLinks::Get().BoardEventChestInfo, "chest info", menus, id);
    };
    event.getShowPoints = [id] { return Player().Config().BoardEvents[id].VisualiseEventPoints; };
    // The function `getLevels` is copied into the capture, since `event` is a local that is moved
    // or copied out on return. After the last level the bar stays only while the player's state
    // still lists available tasks; without a state it goes.
    event.showProgressBar = [id, levels = event.getLevels](int32_t level) {
        const BoardEventModel* now = FindState<BoardEventModel>(&PlayerModel::BoardEvents, id);
        return !levels().MaxLevelReached(level) || (now && !now->AvailableTaskIds.OrEmpty().empty());
    };
    return event;
}

LeveledEvent LeveledEvent::ForShopEvent(const ShopEventModel& state) {
    LeveledEvent event = Record<TryClaimShopEventLevelReward, UpdateShopEventLastSeenState>(
        state, &PlayerModel::ShopEvents, &SharedGameConfig::ShopEvents);
    event.chestClicked = [](MenuController&) { CLog::Warning("Action not implemented for shop events"); };
    // This has to be set even for a plain no: VisualizePoints calls it untested, and an empty
    // std::function throws.
    event.getShowPoints = [] { return false; };
    event.showProgressBar = [levels = event.getLevels](int32_t level) { return !levels().MaxLevelReached(level); };
    return event;
}

Vantor::Nullable<int32_t> LeveledEvent::VisibleLevels() const {
    return Levels().VisibleLevels;
}

bool LeveledEvent::VisualizeChest() const {
    return Levels().PaysAtEventEnd();
}

Vantor::Nullable<int32_t> LeveledEvent::GetLevelPoints(int32_t level) const {
    return Levels().GetPointsAtLevel(level);
}

const RewardList& LeveledEvent::GetRewardsAtLevel(int32_t level) const {
    return Levels().GetRewardsAtLevel(level);
}

int32_t LeveledEvent::GetLevelAtPoints(int32_t points) const {
    return Levels().TryGetLevelAtPoints(points);
}

int32_t LeveledEvent::GetMaxLevel() const {
    return Levels().GetMaxLevel();
}

int32_t LeveledEvent::GetMaxPoints() const {
    return Levels().GetMaxPoints();
}

GameEventHelpers::ViewedPointsRange LeveledEvent::GetViewedPointsRange(int32_t points) const {
    return GameEventHelpers::GetViewedPointsRange(Levels(), points);
}

} // namespace Client
