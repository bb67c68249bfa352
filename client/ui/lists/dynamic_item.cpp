/*
 * Keeps what a list knows of one entry: its configuration, its position and, while it has one, its
 * instance. Size and type come from `ItemConfigOverride` where it supplies them, and otherwise
 * from the base configuration. The position is kept without an instance too, so `OverlapsViewport`
 * can be asked of an entry that has none.
 */
#include "client/ui/lists/dynamic_item.h"

#include "client/ui/lists/dynamic_list_base.h"
#include "engine/scene/type_name.h"
#include "sdk/core/exceptions.h"

namespace Client {

using namespace Engine;

void DynamicItemSource::ThrowInvalidCast(const std::type_info& wanted) const {
    throw Vantor::InvalidCastException("A list cell for " + FullTypeName(wanted) + " was given " +
                                       FullTypeName(*_type));
}

DynamicItem::DynamicItem(DynamicListBase& list, std::shared_ptr<const IItemConfig> baseItemConfig,
                         std::shared_ptr<IItemActions> itemActions, DynamicItemSource source, int64_t sortPriority)
    : _list(list),
      _baseItemConfig(std::move(baseItemConfig)),
      _itemActions(std::move(itemActions)),
      _source(std::move(source)),
      _sortPriority(sortPriority) {
    // The members are tested, not the parameters, which are already empty after the moves above.
    if (!_baseItemConfig) throw Vantor::ArgumentNullException("baseItemConfig");
    if (!_itemActions) throw Vantor::ArgumentNullException("itemActions");
}

void DynamicItem::SetPosition(Vector2 position) {
    _position = position;
    if (_instance) SetAnchoredPosition(_instance, position);
}

QSize DynamicItem::Size() const {
    if (ItemConfigOverride && ItemConfigOverride->Size()) return *ItemConfigOverride->Size();
    // The last resort, so the base configuration must have a size whenever the override gives
    // none.
    return _baseItemConfig->Size().value();
}

CellType DynamicItem::BaseType() const {
    if (ItemConfigOverride && ItemConfigOverride->BaseType()) return ItemConfigOverride->BaseType();
    return _baseItemConfig->BaseType();
}

bool DynamicItem::OverlapsViewport(const Rect& viewport, float offset) const {
    // The offset moves the entry along the list's own axis only. In a vertical list, an entry at
    // (0, -300) with an offset of 250 is tested at (0, -50).
    const Vector2 shift = _list.IsVertical() ? Vector2(0, offset) : Vector2(offset, 0);
    return Rect::Around(_position + shift, Vector2(Size().width(), Size().height())).Overlaps(viewport);
}

} // namespace Client
