// One row of a dynamic list: a line of cells in a vertical list, a column of cells in a horizontal one.
#pragma once

#include <vector>

#include "client/ui/lists/dynamic_item.h"

namespace Client {

class DynamicListRow {
public:
    explicit DynamicListRow(const DynamicListBase& list) : _list(list) {}

    const std::vector<DynamicItem*>& Items() const { return _items; }
    /// The type of the first item's base config; none while the row is empty.
    CellType ItemType() const;
    bool IsFull() const;
    bool HasItem(const DynamicItem& item) const;

    /// Refuses when the row is full or holds items of another type. An empty row takes anything.
    bool TryAdd(DynamicItem& item);

    void RefreshSize();
    /// Places the items of a row that begins at `offset` along the scroll axis. They must be equal in size.
    void RefreshItemPositions(float offset);

    float Width() const { return _width; }
    float Height() const { return _height; }
    /// The extent along the scroll axis.
    float Thickness() const;
    float Offset() const { return _offset; }

private:
    float AlignmentOffset() const;

    const DynamicListBase& _list;
    std::vector<DynamicItem*> _items;
    float _width = 0;
    float _height = 0;
    float _offset = 0;
};

} // namespace Client
