// What the board asks of the screens that stand on it, answered from their folders.
#include "client/board/board_links.h"

#include "client/events/event_currency_library.h"
#include "client/events/event_popup_links.h"
#include "client/events/hud/board_event_checkmark_item.h"
#include "client/events/hud/event_art_library.h"
#include "client/events/timed_merge_board_state_changer.h"
#include "client/map/camera/map_camera.h"
#include "client/map/decorations/decoration_info_popup.h"
#include "client/map/hotspots/hotspot_controller.h"
#include "client/map/scene/map_visibility.h"
#include "client/shop/shop_openers.h"
#include "client/story/dialogue_runner.h"
#include "client/story/tutorial/tutorial_hand_controller.h"

namespace Client {

namespace StoryFromBoard {

void CoverScreen(std::function<void()> onCovered) {
    // The runner is used without a null check, so a DialogueRunner must exist, unlike the tutorial
    // hand below. The callback is moved into the runner, which decides when it runs.
    DialogueRunner::Instance()->ShowScreenTransition(std::move(onCovered));
}

void UncoverScreen() {
    // Counterpart of CoverScreen, with the same need for an existing runner.
    DialogueRunner::Instance()->HideScreenTransition();
}

void BoardGoesHidden() {
    // The tutorial hand is optional: where no controller exists, this and the three notifications
    // below do nothing, so the board can send them at any time.
    if (auto* hand = TutorialHandController::Instance()) hand->MergeBoardGoesHidden();
}

void BoardGoesVisible() {
    if (auto* hand = TutorialHandController::Instance()) hand->MergeBoardGoesVisible();
}

void ItemDragStarted() {
    if (auto* hand = TutorialHandController::Instance()) hand->MergeItemDragStarted();
}

void ItemDragEnded() {
    if (auto* hand = TutorialHandController::Instance()) hand->MergeItemDragEnded();
}

} // namespace StoryFromBoard

namespace MapFromBoard {

void HoldCamera() {
    // The camera's input stays off until ComeBack allows it again, so each hold needs a matching
    // return.
    if (MapCamera* camera = MapCamera::Instance()) camera->DisableInputMergeBoard();
}

void HideObjects() {
    if (MapVisibilityController* map = MapVisibilityController::Instance()) map->HideAllMapObjects();
}

void ComeBack() {
    // Undoes both HoldCamera and HideObjects. The two instances are checked separately, so a
    // missing camera does not keep the map's objects hidden.
    if (MapCamera* camera = MapCamera::Instance()) camera->AllowInputMergeBoard();
    if (MapVisibilityController* map = MapVisibilityController::Instance()) map->ShowAllMapObjects();
}

void RecheckHotspots() {
    // Without a hotspot controller there is nothing to recheck, and the call is dropped.
    if (HotspotController* hotspots = HotspotController::Instance()) hotspots->RecheckIfVisibleHotspotsCanBeCompleted();
}

bool IsActiveMergeGoalItem(GameLogic::ItemType itemType) {
    // Asked of the class rather than of an instance, so no null check is needed here, unlike in
    // RecheckHotspots.
    return HotspotController::IsActiveMergeGoalItemInScene(itemType);
}

void ShowDecorationInfo(MenuController& menus, const GameLogic::DecorationInfo& decoration) {
    ShowDecorationInfoPopup(menus, decoration);
}

} // namespace MapFromBoard

namespace EventsFromBoard {

std::string CurrencyFontSpriteName(GameLogic::EventCurrencyId currencyId, const GameLogic::PlayerModel& player) {
    return EventCurrencyLibrary().GetFontSpriteName(currencyId, player);
}

std::shared_ptr<ElementPool> CurrencyPictures(GameLogic::EventCurrencyId currencyId,
                                              const GameLogic::PlayerModel& player) {
    // The pool comes back as a shared pointer, so a caller that keeps it also keeps the pictures'
    // pool alive.
    return EventCurrencyLibrary().ImagePool(currencyId, player);
}

const EventPrefab* TaskCheckmark(const GameLogic::ConfigPrefabId& checkmarkId) {
    // The result is a pointer, while MakeTaskCheckmark takes a reference: a caller has to rule out
    // null before passing it on.
    return BoardEventLibrary().GetPrefab(EventTemplateType::BoardEventCheckmarkItem, checkmarkId);
}

QQuickItem* MakeTaskCheckmark(const EventPrefab& checkmark, const QQuickItem& standard, QQuickItem* parent) {
    // The standard checkmark is const here: it serves as the model for the place of the new item,
    // which is created under the given parent.
    return BoardEventCheckmarkItem::InstantiateInPlaceOf(checkmark, standard, parent);
}

void ShowInfo(MenuController& menus, GameLogic::EventId eventId) {
    // The opener is read from the link table at the time of the call, so the links must be filled
    // in before the board asks for the info popup.
    EventPopupLinks::Open(EventPopupLinks::Get().BoardEventInfo, "info", menus, eventId);
}

void CollectRewardsOfTimedBoard(const GameLogic::PlayerModel& player, IAnalyticsCollector& analytics) {
    // Nothing is returned, so a caller that needs to know whether the event really changed must
    // read its status from the player's progress afterwards.
    TimedMergeBoardStateChanger::TryToChangeToRewardCollection(player, analytics);
}

} // namespace EventsFromBoard

namespace ShopFromBoard {

void PopMenuAndShowShopSelling(MenuController& menus, GameLogic::Currencies currency) {
    // The currency is first turned into the shop block that sells it, so the board names only what
    // the player lacks and needs no knowledge of the shop's blocks.
    PopMenuAndShowShop(menus, ShopBlockSelling(currency), /*forceOpenCoinsAndGems=*/true);
}

} // namespace ShopFromBoard

} // namespace Client
