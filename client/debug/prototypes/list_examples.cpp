/*
 * Fills two example lists from vectors of texts. Enabling a list makes its sample texts and hands
 * them to Setup, which stores them, builds the item class that creates and fills cells, and marks
 * the list dirty; Populate then adds one item for each text. Items point into the stored vector
 * instead of copying it. In the expandable list a click collapses the other items and enlarges the
 * clicked one by overriding its size.
 */
#include "client/debug/prototypes/list_examples.h"

#include <algorithm>
#include <memory>

#include "engine/scene/geometry.h"
#include "engine/scene/templates.h"
#include "sdk/core/logging/engine_log.h"
#include "sdk/core/text/format.h"

namespace Client {

using namespace Vantor;

namespace {

/// The size that the template's root declares, as whole units.
QSize TemplateSize(Engine::Template* source) {
    // The size is read from a throwaway instance, which is destroyed on return. Fractions are cut
    // off, so a width of 99.8 becomes 99.
    const std::unique_ptr<QQuickItem> trial(Engine::InstantiateAsleep(source, nullptr));
    return {static_cast<int>(trial->width()), static_cast<int>(trial->height())};
}

} // namespace

void ListExampleCell::BindClick(std::function<void()> onClick) {
    // The button is optional, and a cell without one ignores the binding.
    if (!_button) return;
    // Without this, a cell that is configured again would run its old handlers along with the new
    // one on each click.
    QObject::disconnect(_click);
    _click = QObject::connect(_button.Get(), &Engine::Button::clicked, this, std::move(onClick));
}

void BasicDynamicList::OnEnable() {
    std::vector<std::string> data;
    for (int index = 0; index < _numItems; ++index) data.push_back(Format("item{0}", index));
    Setup(std::move(data));
}

void BasicDynamicList::Setup(std::vector<std::string> data) {
    _data = std::move(data);
    _itemClass = std::make_shared<ItemClass<std::string, ListExampleCell>>(
        [this] { return Engine::Instantiate<ListExampleCell>(_itemTemplate.Get()); },
        [](DynamicItem&, ListExampleCell& cell, const std::string* text, int index) {
            // The first line is the item's index and the second its text, so item 7 of the sample
            // data reads "7" above "item7".
            cell.SetText(Format("{0}\n{1}", index, *text));
        },
        nullptr, TemplateSize(_itemTemplate), 1);
    MarkDirty();
}

bool BasicDynamicList::Populate() {
    if (_data.empty()) return false;
    // The items keep addresses of elements of `_data`, so the vector must not grow or shrink while
    // they are in use.
    for (size_t index = 0; index < _data.size(); ++index)
        AddItem(
            std::make_shared<DynamicItem>(*this, _itemClass, _itemClass, &_data[index], static_cast<int64_t>(index)));
    return true;
}

// Null when the item was built with another kind of item class; Expand then does nothing and
// Collapse skips its callback.
const ExpandableItemClass* ExpandableItem::Class() const {
    return dynamic_cast<const ExpandableItemClass*>(&BaseItemConfig());
}

void ExpandableItem::Expand(int size) {
    const ExpandableItemClass* itemClass = Class();
    // The base size is required because the extent across the list's axis is taken from it.
    if (!itemClass || !BaseItemConfig().Size() || _expanded) return;
    _expanded = true;
    QSize expanded = *BaseItemConfig().Size();
    // Only the extent along the scrolling axis changes. In a vertical list, a base size of 100 by
    // 40 expanded to 90 becomes 100 by 90.
    if (List().IsVertical()) {
        expanded.setHeight(size);
    } else {
        expanded.setWidth(size);
    }
    ItemConfigOverride = std::make_shared<ExpandableItemSizeConfig>(expanded);
    // Runs last, so the callback sees the item already expanded and resized.
    if (itemClass->ExpandCallback) itemClass->ExpandCallback(*this);
}

void ExpandableItem::Collapse() {
    // OnClicked collapses every other item, so this check keeps the callback to those that were
    // open.
    if (!_expanded) return;
    _expanded = false;
    // Dropping the override brings back the size from the base configuration.
    ItemConfigOverride = nullptr;
    const ExpandableItemClass* itemClass = Class();
    if (itemClass && itemClass->CollapseCallback) itemClass->CollapseCallback(*this);
}

std::vector<std::string> ExpandableDynamicList::Labels(int numItems, int numItemsPerRow) {
    std::vector<std::string> labels;
    for (int index = 0; index < numItems; ++index) {
        // The zero case avoids a division by zero. With 3 items a row, index 4 gives row 1, item
        // 1.
        const int row = numItemsPerRow == 0 ? 0 : index / numItemsPerRow;
        const int item = numItemsPerRow == 0 ? index : index % numItemsPerRow;
        labels.push_back(Format("row{0}\nitem{1}", row, item));
    }
    return labels;
}

void ExpandableDynamicList::OnEnable() {
    Setup(Labels(_numItems, _numItemsPerRow));
}

void ExpandableDynamicList::Setup(std::vector<std::string> data) {
    _data = std::move(data);
    _templateSize = TemplateSize(_itemTemplate);
    // Holding a view is enough here, as the callbacks are given string literals, which live as
    // long as the program.
    const auto log = [](std::string_view what) {
        return [what](const DynamicItem& item) {
            EngineLog::Write(EngineLogType::Log, Format("{0} item {1}", what, *item.Source().As<std::string>()));
        };
    };
    _itemClass = std::make_shared<ExpandableItemClass>(
        [this] { return Engine::Instantiate<ListExampleCell>(_itemTemplate.Get()); },
        [this](DynamicItem& item, ListExampleCell& cell, const std::string* text, int index) {
            // The cast holds because Populate adds nothing but expandable items to this list.
            auto& expandable = static_cast<ExpandableItem&>(item);
            cell.SetText(Format("{0}\n{1}\n{2}", index, *text, expandable.Expanded() ? "Expanded" : "Collapsed"));
            cell.BindClick([this, &expandable] { OnClicked(expandable); });
        },
        // The layout needs at least one item a row.
        _templateSize, std::max(1, _numItemsPerRow), log("Expanded"), log("Collapsed"));
    MarkDirty();
}

bool ExpandableDynamicList::Populate() {
    if (_data.empty()) return false;
    for (size_t index = 0; index < _data.size(); ++index)
        AddItem(std::make_shared<ExpandableItem>(*this, _itemClass, _itemClass, &_data[index],
                                                 static_cast<int64_t>(index)));
    return true;
}

void ExpandableDynamicList::OnClicked(ExpandableItem& clicked) {
    for (const auto& item : Items()) {
        if (auto* other = dynamic_cast<ExpandableItem*>(item.get()); other && other != &clicked) other->Collapse();
    }
    // The target is the template's extent plus the extra, so a 40 high template grows to 90.
    // Clicking an item that is already expanded leaves it open.
    clicked.Expand((IsVertical() ? _templateSize.height() : _templateSize.width()) + ExpandedExtra);
    Refresh();
    RefreshItems();
}

} // namespace Client
