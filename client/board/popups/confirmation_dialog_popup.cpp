/*
 * Asks the player to confirm a sale or a drop on the board, and runs one of the two callbacks in
 * the menu state. Filling the content arms `_awaitsAnswer`, and Answer disarms it, so one showing
 * yields at most one answer. Confirm answers directly; other ways of closing count as a cancel,
 * noticed in OnHideStarted or, when no menu is left open, in Update.
 */
#include "client/board/popups/confirmation_dialog_popup.h"

#include "client/board/popups/board_popups.h"
#include "client/board/popups/confirmation_openers.h"
#include "client/ui/texts/loc_man.h"
#include "logic/board/items/merge_item.h"

namespace Client {

using namespace Engine;
using namespace GameLogic;

namespace {

/// The word that stands for the drop in the keys of its texts.
std::string_view TextNameOf(MergeResult result, Ptr<const MergeItem> dragged) {
    if (result == MergeResult::Move) return "Move";
    if (result == MergeResult::SinkEats) return "SinkEats";
    if (result != MergeResult::Consumed) return "Merge";

    // Only a consumed item depends on the tool: either kind of scissors gives "Split", and another
    // item, or none, gives "Upgrade".
    const ItemType tool = dragged ? dragged->ItemType() : ItemType::None;
    const bool splits =
        tool == ItemType::LevelDownBoosterScissors_01 || tool == ItemType::EventLevelDownBoosterScissors_01;
    return splits ? "Split" : "Upgrade";
}

Ptr<const ItemDefinition> DefinitionOf(Ptr<const MergeItem> item) {
    return item ? &item->Definition() : nullptr;
}

// Null hides the frame and leaves its item untouched.
void ShowInFrame(ItemFrame& frame, Ptr<const ItemDefinition> item) {
    SetActive(&frame, item != nullptr);
    if (item) frame.SetItem(*item);
}

} // namespace

void PromptSellConfirmation(MenuController& menus, Ptr<const MergeItem> /*soldItem*/,
                            std::function<void()> confirmationAction) {
    menus.Open(MenuTags::confirmationDialogTag,
               ConfirmationDialogState{
                   .LocalizedTitle = LocMan::Get("Popup_Selling_Item_Title"),
                   .LocalizedQuestion = LocMan::Get("Popup_Selling_Item_Question"),
                   .LocalizedConfirmationButtonText = LocMan::Get("Popup_Selling_Item_Confirm_Title"),
                   .LocalizedCancellationButtonText = LocMan::Get("Popup_Selling_Item_Cancel_Title"),
                   .ActionToConfirm = std::move(confirmationAction),
               });
}

void PromptMergeConfirmation(MenuController& menus, MergeResult mergeResult, Ptr<const MergeItem> fromItem,
                             Ptr<const MergeItem> toItem, std::function<void()> confirmationAction,
                             std::function<void()> cancelAction) {
    // Part of two text keys: "Split" leads to `Popup_Merge_Confirmation_Instructions_Split` and
    // `Popup_Merge_Confirmation_Split_Confirm_Button`. A new name needs both texts.
    const std::string name(TextNameOf(mergeResult, fromItem));
    menus.Open(
        MenuTags::mergeResultConfirmationDialogTag,
        ConfirmationDialogState{
            .LocalizedTitle = LocMan::Get("Popup_Selling_Item_Title"),
            .LocalizedQuestion = LocMan::Get("Popup_Merge_Confirmation_Instructions_" + name),
            .LocalizedConfirmationButtonText = LocMan::Get("Popup_Merge_Confirmation_" + name + "_Confirm_Button"),
            .LocalizedCancellationButtonText = LocMan::Get("Popup_Selling_Item_Cancel_Title"),
            .ActionToConfirm = std::move(confirmationAction),
            .ActionToCancel = std::move(cancelAction),
            .MergeResult = mergeResult,
            .MergeItemFrom = DefinitionOf(fromItem),
            .MergeItemTo = DefinitionOf(toItem),
        });
}

void ConfirmationDialogPopup::PopulateContent() {
    const ConfirmationDialogState& state = MenuState();
    _titleText->SetText(state.LocalizedTitle);
    _confirmationQuestionText->SetText(state.LocalizedQuestion);
    _confirmationButtonText->SetText(state.LocalizedConfirmationButtonText);
    _cancellationButtonText->SetText(state.LocalizedCancellationButtonText);
    // Armed on each filling, so a dialog that returns after another popup can be answered again.
    _awaitsAnswer = true;
}

void ConfirmationDialogPopup::Confirm() {
    if (!_awaitsAnswer || !AcceptClick()) return;

    // Answer before navigating back: hiding the popup runs OnHideStarted, which would take a
    // question still open for a cancel.
    Answer(MenuState().ActionToConfirm);
    Menus().NavigateBack(this);
}

// Runs no callback itself; the cancel action follows once the popup hides.
void ConfirmationDialogPopup::Cancel() {
    CloseMenuButton();
}

void ConfirmationDialogPopup::OnHideStarted() {
    // A popup that only makes way for another is still the current one, and will ask again.
    if (Menus().GetCurrentMenu() != this) Answer(MenuState().ActionToCancel);
}

void ConfirmationDialogPopup::Update() {
    // All popups were closed at once.
    if (_awaitsAnswer && !Menus().HasMenuOpen()) Answer(MenuState().ActionToCancel);
}

// The flag drops before the action runs, so an action that opens or closes menus cannot cause a
// second answer. The action is a copy, so it does not depend on the menu state while it runs. An
// empty one, as a sale has for cancelling, still settles the question.
void ConfirmationDialogPopup::Answer(std::function<void()> action) {
    if (std::exchange(_awaitsAnswer, false) && action) action();
}

void MergeResultConfirmationDialogPopup::PopulateContent() {
    // The base fills the texts and arms the answer, without which Confirm would ignore clicks.
    ConfirmationDialogPopup::PopulateContent();

    const ConfirmationDialogState& state = MenuState();
    const MergeResult result = state.MergeResult;
    // These results involve two items, shown as from, arrow, to. A move shows just the dragged
    // item, and other results show neither frame.
    const bool hasTarget =
        result == MergeResult::MergeHappens || result == MergeResult::SinkEats || result == MergeResult::Consumed;
    ShowInFrame(*_fromItemFrame, hasTarget || result == MergeResult::Move ? state.MergeItemFrom : nullptr);
    ShowInFrame(*_toItemFrame, hasTarget ? state.MergeItemTo : nullptr);
    SetActive(_arrow, hasTarget);
}

// Both frames are released, whether or not the last result showed them.
void MergeResultConfirmationDialogPopup::DisposeContent() {
    _fromItemFrame->ReleaseItem();
    _toItemFrame->ReleaseItem();
}

} // namespace Client
