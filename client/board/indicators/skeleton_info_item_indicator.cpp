/*
 * Fills one cell with either a pooled skeleton of an item or a flat picture, then writes the
 * labels and the check mark around it. The two SetIndicator overloads first clear what the other
 * may have left, so a cell can be filled again without being disabled in between. Both end in
 * ShowAmount, which decides between the standard check mark and a copy of an event's mark. That
 * copy belongs to the cell and is destroyed before a new amount is shown and when the cell is
 * disabled.
 */
#include "client/board/indicators/skeleton_info_item_indicator.h"

#include "client/ui/animation/skeleton_handler.h"
#include "client/ui/popups/menu_controller.h"
#include "client/ui/texts/loc_man.h"
#include "engine/skeleton/skeleton.h"
#include "logic/board/items/item_definition.h"

namespace Client {

using namespace Engine;

namespace {

/// Takes a label that the cell may lack.
void Show(Label* label, QAnyStringView text, bool shown = true) {
    if (!label) return;

    SetActive(label, shown);
    label->SetText(text);
}

} // namespace

void SkeletonInfoItemIndicator::SetIndicator(const GameLogic::ItemDefinition& definition, int amountAvailable,
                                             int amountNeeded, ViewAction viewAction, Template* eventCheckmark) {
    DisposeSkeleton();
    DisableImage();
    _viewCallback = std::move(viewAction);
    // The info picture is there only while a callback is set, so an empty viewAction hides it.
    if (_infoImage) SetActive(_infoImage, _viewCallback != nullptr);

    SetupSkeleton(definition);
    SkeletonHandler()->SetRenderingEnabled(true);
    Show(_nameLabel, LocMan::Get(definition.ConfigKey, definition.LevelNumber));
    Show(_levelLabel, LocMan::GetFormatted("ItemLevel", definition.LevelNumber));
    ShowAmount(amountAvailable, amountNeeded, eventCheckmark);
}

void SkeletonInfoItemIndicator::SetIndicator(const Sprite& sprite, QAnyStringView nameText, int amountAvailable,
                                             int amountNeeded, bool showName) {
    DisposeSkeleton();
    ClearViewCallback();
    _image->SetSource(sprite);
    SetActive(_image, true);
    Show(_nameLabel, nameText, showName);
    Show(_levelLabel, "");
    ShowAmount(amountAvailable, amountNeeded, nullptr);
}

void SkeletonInfoItemIndicator::ShowAmount(int amountAvailable, int amountNeeded, Template* eventCheckmark) {
    Show(_amountLabel, Vantor::Format("{0}/{1}", amountAvailable, amountNeeded));
    // Comes before the early return, and line by line the rest relies on it: after this the copy
    // is null unless this very call makes a new one.
    DisposeCheckmark();
    if (!_checkmark) return;

    // Having exactly enough counts: 5/5 is met, 4/5 is not, and 0/0 is met as well.
    const bool isMet = amountAvailable >= amountNeeded;
    if (isMet && eventCheckmark && _checkmarkParent) {
        // The copy takes its geometry from the standard mark, which is why a cell without that
        // mark shows no event mark either.
        _instantiatedCheckmark = Instantiate(eventCheckmark, _checkmarkParent);
        _instantiatedCheckmark->setSize(_checkmark->size());
        _instantiatedCheckmark->setPosition(_checkmark->position());
        _instantiatedCheckmark->setScale(_checkmark->scale());
    }
    // The standard mark also steps in when an event mark was passed but the cell has no parent to
    // put it in.
    SetActive(_checkmark, isMet && !_instantiatedCheckmark);
}

void SkeletonInfoItemIndicator::HideAmount() {
    Show(_amountLabel, "", /*shown=*/false);
    DisposeCheckmark();
    if (_checkmark) SetActive(_checkmark, false);
}

void SkeletonInfoItemIndicator::SetIconFillColor(const QColor& color) {
    if (auto* view = SkeletonHandler()) view->FillColor(color);
}

void SkeletonInfoItemIndicator::ClearIconFillColor() {
    if (auto* view = SkeletonHandler()) view->ClearFillColor();
}

void SkeletonInfoItemIndicator::SetAlpha(float alpha) {
    if (auto* view = SkeletonHandler()) view->Skeleton()->SetAlpha(alpha);
}

void SkeletonInfoItemIndicator::DisposeSkeleton() {
    // The tint has to come off while the handler can still be reached, so this runs before the
    // base class disposes of the skeleton.
    ClearIconFillColor();
    PooledSkeletonUiMergeItem::DisposeSkeleton();
}

void SkeletonInfoItemIndicator::DisableImage() {
    _image->SetSource("");
    SetActive(_image, false);
}

void SkeletonInfoItemIndicator::ClearViewCallback() {
    _viewCallback = nullptr;
    if (_infoImage) SetActive(_infoImage, false);
    DisposeCheckmark();
}

void SkeletonInfoItemIndicator::DisposeCheckmark() {
    // The member is emptied before the object is destroyed, so calling this twice, as the picture
    // overload does, destroys nothing twice.
    if (QQuickItem* copy = std::exchange(_instantiatedCheckmark, nullptr)) DestroyObject(copy);
}

void SkeletonInfoItemIndicator::InfoButtonPressed() {
    // Works on a copy of the callback, so a callback that refills or clears this cell does not
    // destroy the function that is running.
    if (const ViewAction view = _viewCallback)
        view(Definition()->MergeChain(), *Definition(), CurrentPopup::HidesFirst);
}

void SkeletonInfoItemIndicator::OnDisable() {
    DisposeCheckmark();
    DisposeSkeleton();
}

} // namespace Client
