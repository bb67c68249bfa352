/*
 * Collects neighbouring items of one type up to their limit, then measures and places them.
 * `RefreshSize` must run before `RefreshItemPositions`, because the alignment uses the measured
 * width or height. The items are plain pointers; the list owns what they point to.
 */
#include "client/ui/lists/dynamic_list_row.h"

#include "client/ui/lists/dynamic_list_base.h"

namespace Client {

using namespace Engine;

CellType DynamicListRow::ItemType() const {
    return _items.empty() ? CellType() : _items.front()->BaseItemConfig().BaseType();
}

bool DynamicListRow::IsFull() const {
    // Tested before the limit, so even a limit of 0 lets one item in.
    if (_items.empty()) return false;

    const std::optional<int> limit = _items.front()->BaseItemConfig().MaxItemsPerRow();
    return limit && std::ssize(_items) >= *limit;
}

bool DynamicListRow::HasItem(const DynamicItem& item) const {
    return std::ranges::find(_items, item.Source(), &DynamicItem::Source) != _items.end();
}

bool DynamicListRow::TryAdd(DynamicItem& item) {
    if (IsFull() || (!_items.empty() && item.BaseType() != ItemType())) return false;

    _items.push_back(&item);
    item._row = this;
    return true;
}

void DynamicListRow::RefreshSize() {
    QSize sum(0, 0);
    QSize largest(0, 0);
    for (const DynamicItem* item : _items) {
        sum += item->Size();
        largest = largest.expandedTo(item->Size());
    }

    const auto gaps = static_cast<float>(std::ssize(_items) - 1);
    const Spacing spacing = _list.ItemSpacing();
    // In a vertical list, three items of 100 by 80 with horizontal spacing 10 give a width of 320
    // and a height of 80.
    _width = _list.IsVertical() ? spacing.Horizontal * gaps + sum.width() : largest.width();
    _height = _list.IsVertical() ? largest.height() : spacing.Vertical * gaps + sum.height();
}

void DynamicListRow::RefreshItemPositions(float offset) {
    _offset = offset;
    const float start = AlignmentOffset();
    const Spacing spacing = _list.ItemSpacing();

    for (int index = 0; DynamicItem * item : _items) {
        const QSizeF size = item->Size();
        if (_list.IsVertical()) {
            // The item's own size stands for all those before it, hence the need for equal sizes.
            // At width 100 and spacing 10, the third item begins 220 after `start` and has its
            // centre at 270.
            const float before = index * (size.width() + spacing.Horizontal);
            item->SetPosition(Vector2(start + before + size.width() / 2, offset - size.height() / 2));
        } else {
            const float before = index * (size.height() + spacing.Vertical);
            item->SetPosition(Vector2(offset + size.width() / 2, -start - before - size.height() / 2));
        }
        ++index;
    }
}

float DynamicListRow::Thickness() const {
    return _list.IsVertical() ? _height : _width;
}

float DynamicListRow::AlignmentOffset() const {
    const Vector2 content = SizeOf(_list.Content());
    // With content 600 wide and a row of 320, `Middle` begins at 140 and `RightOrBottom` at 280. A
    // row wider than the content makes this negative.
    const float spare = _list.IsVertical() ? content.x() - _width : content.y() - _height;
    switch (_list.Alignment()) {
        case DynamicListBase::AlignmentType::LeftOrTop: return 0;
        case DynamicListBase::AlignmentType::Middle: return spare / 2;
        case DynamicListBase::AlignmentType::RightOrBottom: return spare;
    }
    return 0;
}

} // namespace Client
