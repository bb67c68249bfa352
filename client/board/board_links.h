// What the board asks of the screens that stand on it. The story, the house map, the events and the shop use the
// board's items and views, so the board names none of them: it declares here the little that it needs of each, and the
// game's top folder answers (client/game/board_links.cpp).
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "client/app/pools/object_pool_element.h"
#include "logic/config/config_prefab_id.h"
#include "logic/events/event_ids.h"
#include "logic/vocabulary.h"

namespace GameLogic {
struct DecorationInfo;
}

namespace Client {

class IAnalyticsCollector;
class MenuController;
struct EventPrefab;

/// The story: the doors that cover the screen while the board comes and goes; the tutorial's hand, which pauses while
/// the board is hidden and while an item is dragged. The board tells the director through the kit
/// (client/ui/links/surroundings.h), as every screen below the story does.
namespace StoryFromBoard {

/// Calls back once the screen is covered, unless it is uncovered or covered again before.
void CoverScreen(std::function<void()> onCovered);
void UncoverScreen();

void BoardGoesHidden();
void BoardGoesVisible();
void ItemDragStarted();
void ItemDragEnded();

} // namespace StoryFromBoard

/// The house map, which lies behind the board. Its hotspots' taps are switched through the kit
/// (client/ui/links/surroundings.h), as the popups switch them.
namespace MapFromBoard {

/// While the board comes: the camera no longer follows the player's fingers.
void HoldCamera();
/// Once the board covers the screen.
void HideObjects();
/// The board has gone: the camera and the map's objects come back.
void ComeBack();
/// Then, once their taps are on again, the hotspots in sight are checked for whether they can be completed now.
void RecheckHotspots();

/// Whether a merge goal on the map, or one that the player sees, wants items of the type.
bool IsActiveMergeGoalItem(GameLogic::ItemType itemType);
/// The popup about a decoration that a reward gives.
void ShowDecorationInfo(MenuController& menus, const GameLogic::DecorationInfo& decoration);

} // namespace MapFromBoard

/// The events whose boards the board plays, and whose currencies and tasks it shows.
namespace EventsFromBoard {

/// The name of the currency's picture inside rich text.
std::string CurrencyFontSpriteName(GameLogic::EventCurrencyId currencyId, const GameLogic::PlayerModel& player);
/// The pictures of the currency that fly to its counter.
std::shared_ptr<ElementPool> CurrencyPictures(GameLogic::EventCurrencyId currencyId,
                                              const GameLogic::PlayerModel& player);

/// The mark that an event's tasks put on the items that they want, by the event's checkmark id. Null only when the
/// events have no mark at all.
const EventPrefab* TaskCheckmark(const GameLogic::ConfigPrefabId& checkmarkId);
/// Makes the mark under `parent` in place of the board's standard one, which the caller hides. Null when the mark's
/// template is gone.
QQuickItem* MakeTaskCheckmark(const EventPrefab& checkmark, const QQuickItem& standard, QQuickItem* parent);

/// The page that explains the event.
void ShowInfo(MenuController& menus, GameLogic::EventId eventId);
/// The story event whose board's time is over goes on to collect its rewards, if it had been started.
void CollectRewardsOfTimedBoard(const GameLogic::PlayerModel& player, IAnalyticsCollector& analytics);

} // namespace EventsFromBoard

/// The shop, which sells what the board's popups find missing.
namespace ShopFromBoard {

/// Takes the top popup away, hidden, and pushes the shop at the section that sells the currency, with the coins and
/// diamonds unfolded.
void PopMenuAndShowShopSelling(MenuController& menus, GameLogic::Currencies currency);

} // namespace ShopFromBoard

} // namespace Client
