/*
 * Gives cells only to the items that overlap the viewport, and moves cells from items that have
 * left it to items that enter. `LateUpdate` drives the work: a dirty list is torn down, populated,
 * sorted, split into rows and laid out, then visibility follows from the new positions. A pending
 * scroll comes last, since it reads the row offsets. Items and rows point at each other, so
 * `DestroyItems` drops both together.
 */
#include "client/ui/lists/dynamic_list_base.h"

#include "sdk/core/logging/clog.h"

namespace Client {

using namespace Engine;
using Vantor::CLog;

namespace {

constexpr float MovementThreshold = 0.01f;

} // namespace

void DynamicListBase::MarkDirtyAndRefresh() {
    MarkDirty();
    // The qualified call bypasses an override of `LateUpdate` in a concrete list.
    DynamicListBase::LateUpdate();
}

void DynamicListBase::LateUpdate() {
    const Vector2 position = LocalPosition(Content());
    const bool moved = position.distanceToPoint(_prevFramePosition) > MovementThreshold;
    // Kept from the last change that counted as a move, so slow drift adds up: at 0.004 a frame,
    // the third frame reaches 0.012 and updates the cells.
    if (moved) _prevFramePosition = position;

    if (_dirty) Repopulate();
    if (_dirty || moved) UpdateVisibility();
    _dirty = false;
    AutoScroll();
}

void DynamicListBase::Repopulate() {
    DestroyItems();
    const bool isComplete = Populate();
    // Stable, so items of equal priority stay in the order in which `Populate` added them.
    std::stable_sort(_items.begin(), _items.end(),
                     [](const auto& a, const auto& b) { return a->SortPriority() < b->SortPriority(); });

    if (_loadingIndicator) {
        SetActive(_loadingIndicator, !isComplete);
        SetActive(Content(), isComplete);
    }
    if (_emptyListIndicator) SetActive(_emptyListIndicator, _items.empty());

    BuildRows();
    Refresh();
}

void DynamicListBase::BuildRows() {
    _rows.clear();
    // The first row exists even in an empty list, so `back()` is valid. Items keep pointers to
    // their rows, and adding at the end of a deque moves none of them. With a limit of 3, seven
    // items of one type give rows of 3, 3 and 1; a change of type also starts a new row.
    _rows.emplace_back(*this);
    for (const auto& item : _items) {
        if (!_rows.back().TryAdd(*item)) _rows.emplace_back(*this).TryAdd(*item);
    }
}

void DynamicListBase::Refresh() {
    for (DynamicListRow& row : _rows) row.RefreshSize();
    SetContentSize();
    RefreshItemPositions();
}

void DynamicListBase::SetContentSize() {
    float length = IsVertical() ? _padding.Top + _padding.Bottom : _padding.Left + _padding.Right;
    for (const DynamicListRow& row : _rows) {
        if (&row != &_rows.front()) length += IsVertical() ? _spacing.Vertical : _spacing.Horizontal;
        length += row.Thickness();
    }
    ScrollRect()->SetContentLength(ScrollAxis(), length);
}

void DynamicListBase::RefreshItemPositions() {
    float offset = IsVertical() ? -_padding.Top : _padding.Left;
    for (DynamicListRow& row : _rows) {
        row.RefreshItemPositions(offset);
        // Offsets fall as a vertical list goes down: with top padding 10, height 100 and spacing 5
        // they are -10, -115, -220.
        offset += IsVertical() ? -(row.Height() + _spacing.Vertical) : row.Width() + _spacing.Horizontal;
    }
}

void DynamicListBase::UpdateVisibility() {
    // Cells count across from the content's left edge, wherever the viewport's pivot lies.
    Rect viewport = LocalRect(Viewport());
    viewport.X = 0;
    const float scrolled = AnchoredPosition(Content())[ScrollAxis()];

    for (int index = 0; index < std::ssize(_items); ++index) {
        const auto item = _items[index];
        if (item->OverlapsViewport(viewport, scrolled)) {
            Show(*item, index);
        } else {
            item->_isVisible = false;
        }
    }
}

void DynamicListBase::Show(DynamicItem& item, int index) {
    if (!item._instance) {
        QQuickItem* free = TakeFreeInstance(item);
        item._instance = free ? free : item.ItemActions().Instantiate();
        SetActive(item._instance, true);
        SetParent(item._instance, Content(), Keep::Local);
        SetAnchor(item._instance, {0, 1});
        item.ItemActions().Configure(item, item._instance, item.Source(), index);
    }
    item._isVisible = true;
    item.SetPosition(item.Position());
}

QQuickItem* DynamicListBase::TakeFreeInstance(const DynamicItem& item) {
    // An item passed earlier in the same sweep can give up its cell at once, while a later one
    // still counts by its flag from the sweep before. The donor is left without a cell, so it gets
    // one and has it filled when it returns.
    const auto donor = std::ranges::find_if(_items, [&](const auto& other) {
        return !other->_isVisible && other->_instance && other->BaseType() == item.BaseType();
    });
    return donor == _items.end() ? nullptr : std::exchange((*donor)->_instance, nullptr).Get();
}

void DynamicListBase::RefreshItems() {
    for (int index = 0; index < std::ssize(_items); ++index) {
        const auto item = _items[index];
        if (item->_isVisible && item->_instance) {
            item->ItemActions().Configure(*item, item->_instance, item->Source(), index);
        }
    }
}

void DynamicListBase::DestroyItems() {
    for (const auto& item : std::exchange(_items, {})) {
        // Others may still share the item, and its row is about to go.
        item->_row = nullptr;
        item->ItemActions().Destroy(std::exchange(item->_instance, nullptr));
    }
    _rows.clear();
    _scrollingTweener.Kill();
    _scrollTargetIndex.reset();
}

void DynamicListBase::ScrollToItem(const DynamicItemSource& source, bool instant) {
    const auto found = std::ranges::find(_items, source, &DynamicItem::Source);
    if (found == _items.end()) return CLog::Warning("#DLB - ScrollToItem failed to find source item!");

    ScrollToItem(static_cast<int>(found - _items.begin()), instant);
}

void DynamicListBase::ScrollToItem(int itemIndex, bool instant) {
    if (itemIndex < 0 || itemIndex >= std::ssize(_items)) {
        return CLog::Warning("#DLB - ScrollToItem invalid item index {0}!", itemIndex);
    }
    _scrollTargetIndex = itemIndex;
    _scrollInstant = instant;
}

float DynamicListBase::NormalizedPositionOf(int itemIndex) const {
    // Also in a horizontal list, where 1 is the right end.
    if (itemIndex == 0) return 1;
    if (itemIndex == std::ssize(_items) - 1) return 0;

    // The row's offset is taken as a share of the content without its last row: content of 1000
    // and a last row of 100 leave 900, so a row at -450 gives 0.5. A single row without padding
    // leaves 0, which must not be divided by.
    const float reach = SizeOf(Content())[ScrollAxis()] - _rows.back().Thickness();
    return reach == 0 ? 1 : 1 - std::abs(_items[itemIndex]->Row()->Offset()) / reach;
}

void DynamicListBase::AutoScroll() {
    if (!_scrollTargetIndex) return;

    const float target = NormalizedPositionOf(*std::exchange(_scrollTargetIndex, std::nullopt));
    const auto scrollTo = [this](float value) { ScrollRect()->SetNormalizedPosition(ScrollAxis(), value); };
    // A tween left running would go on overwriting the position after an instant jump.
    _scrollingTweener.Kill();
    if (_scrollInstant) return scrollTo(target);

    const float current = ScrollRect()->NormalizedPosition()[ScrollAxis()];
    _scrollingTweener = TweenValue(this, current, target, _autoScrollDuration, scrollTo);
}

} // namespace Client
