// Two example lists for trying the dynamic list out in a scene of its own: one of plain texts, one whose items grow
// when clicked, one at a time.
//
//     ScrollRect { BasicDynamicList { itemTemplate: ExampleCell {} } }
#pragma once

#include <QMetaObject>
#include <functional>
#include <string>
#include <vector>

#include "client/ui/lists/dynamic_list_base.h"
#include "engine/controls/button.h"
#include "engine/graphics/label.h"

namespace Client {

/// The cell of an example list: a text, and a button for the lists that react to clicks.
class ListExampleCell : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(Engine::Label, text)
    ENGINE_OPTIONAL_REFERENCE(Engine::Button, button)

public:
    void SetText(const std::string& text) { _text->SetText(QString::fromStdString(text)); }
    QString Text() const { return _text->Text(); }
    /// Replaces the earlier binding.
    void BindClick(std::function<void()> onClick);

private:
    QMetaObject::Connection _click;
};

class BasicDynamicList : public DynamicListBase {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_PROPERTY(int, numItems, 50)
    ENGINE_REFERENCE(Engine::Template, itemTemplate)

public:
    /// Shows the texts, one an item and one a row.
    void Setup(std::vector<std::string> data);
    const std::vector<std::string>& Data() const { return _data; }

protected:
    void OnEnable() override;
    bool Populate() override;

private:
    std::vector<std::string> _data;
    std::shared_ptr<ItemClass<std::string, ListExampleCell>> _itemClass;
};

/// An item class whose items can grow along the list's axis.
class ExpandableItemClass final : public ItemClass<std::string, ListExampleCell> {
public:
    using ItemCallback = std::function<void(const DynamicItem& item)>;

    ExpandableItemClass(InstantiateFunc instantiate, ConfigureAction configure, QSize size, int maxItemsPerRow,
                        ItemCallback expandCallback, ItemCallback collapseCallback)
        : ItemClass(std::move(instantiate), std::move(configure), nullptr, size, maxItemsPerRow),
          ExpandCallback(std::move(expandCallback)),
          CollapseCallback(std::move(collapseCallback)) {}

    ItemCallback ExpandCallback;
    ItemCallback CollapseCallback;
};

/// A configuration that only sizes an item.
class ExpandableItemSizeConfig final : public IItemConfig {
public:
    explicit ExpandableItemSizeConfig(std::optional<QSize> size) : _size(size) {}

    std::optional<int> MaxItemsPerRow() const override { return 0; }
    std::optional<QSize> Size() const override { return _size; }
    CellType BaseType() const override { return std::nullopt; }

private:
    std::optional<QSize> _size;
};

class ExpandableItem final : public DynamicItem {
public:
    using DynamicItem::DynamicItem;

    bool Expanded() const { return _expanded; }
    /// Gives the item `size` along the list's axis, unless it is expanded or its class cannot expand it.
    void Expand(int size);
    void Collapse();

private:
    const ExpandableItemClass* Class() const;

    bool _expanded = false;
};

class ExpandableDynamicList : public DynamicListBase {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_PROPERTY(int, numItems, 50)
    ENGINE_PROPERTY(int, numItemsPerRow, 3)
    ENGINE_REFERENCE(Engine::Template, itemTemplate)

public:
    /// What an expanded item grows by beyond the template's extent.
    static constexpr int ExpandedExtra = 50;

    /// "row{r}\nitem{i}" for each item; with no items a row, every item in row 0.
    static std::vector<std::string> Labels(int numItems, int numItemsPerRow);

    void Setup(std::vector<std::string> data);
    const std::vector<std::string>& Data() const { return _data; }

protected:
    void OnEnable() override;
    bool Populate() override;

private:
    void OnClicked(ExpandableItem& clicked);

    std::vector<std::string> _data;
    std::shared_ptr<ExpandableItemClass> _itemClass;
    QSize _templateSize;
};

} // namespace Client
