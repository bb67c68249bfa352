/*
 * Fills the cells of popups with item views borrowed from the pools, and writes their amounts,
 * levels and checkmarks. `SetItem` gives back the loan before it takes the next one, and the view
 * may be used only while that loan is held. The appear animation and the item's information do
 * nothing in an empty cell.
 */
#include "client/ui/items/item_frame.h"

#include "client/ui/items/item_info.h"
#include "client/ui/popups/menu_controller.h"
#include "client/ui/sound/audio_player.h"
#include "engine/tween/item_tweens.h"
#include "logic/board/items/item_definition.h"

namespace Client {

using namespace Engine;

namespace {

constexpr float AppearSeconds = 0.5f;

} // namespace

void ItemFrame::SetItem(const GameLogic::ItemDefinition& item) {
    ReleaseItem();
    _loan = ObjectPoolExtensions::Get(GameObjectPoolManager::Instance(), item);
    _item = &item;
    _itemFromPool = _loan->AttachTo(_itemRoot);
    SetLocalScale(_itemFromPool, 1);
}

void ItemFrame::ReleaseItem() {
    // The next borrower must find the view at its full size, and still.
    _appearTween.Complete();
    // The pointer goes before the loan, so that the frame never points at a view it has already
    // given back.
    _itemFromPool = nullptr;
    _loan.reset();
    _item = nullptr;
}

void ItemFrame::AnimateAppear() {
    if (!_itemFromPool || _appearTween.IsActive()) return;

    // Starts from nothing, whatever scale `SetItem` left; completing the tween early brings the
    // view to 1 again.
    SetLocalScale(_itemFromPool, 0);
    _appearTween = TweenLocalScale(_itemFromPool, 1, AppearSeconds).SetEase(Ease::InOutSine);
}

void ItemFrame::ShowItemInfo() {
    MenuController& menus = *MenuController::Instance();
    if (!_item || menus.RefusesClick(this)) return;

    AudioExtensions::Click(SharedAudioPlayer());
    Client::ShowItemInfo(menus, *_item, HideCurrentFirstIf(_hideCurrentViewFirst));
}

void ItemAmountFrame::SetAmount(int newAmount, int limit) {
    UpdateAmount(newAmount, limit);
    // With a limit of 5, an amount of 4 sends "Hide" and an amount of 5 sends "Appear". The event
    // is sent on every call, even if the amount is the same.
    _checkmark->HandleManualEvent(newAmount < limit ? "Hide" : "Appear");
}

void ItemAmountFrame::SetAmount(int newAmount) {
    UpdateAmount(newAmount);
    _checkmark->HandleManualEvent("Hide");
}

void ItemAmountFrame::UpdateAmount(int newAmount, int limit) {
    _amount->SetText(QString("%1/%2").arg(newAmount).arg(limit));
}

void ItemAmountFrame::UpdateAmount(int newAmount) {
    _amount->SetText(QString::number(newAmount));
}

void InfoItemFrame::SetLevel(int level) {
    // `std::exchange` stores the new level and returns the old one, so the label is written only
    // when the two differ.
    if (std::exchange(_currentLevel, level) != level) _levelText->SetText(QString::number(level));
}

void InfoItemFrame::SetDiscovered(bool discovered) {
    _animationRunner->HandleManualEvent(discovered ? "Discovered" : "NotDiscovered");
}

} // namespace Client
