// One entry of a dynamic list, and the item class that says how its cell is sized, made, filled and disposed of.
#pragma once

#include <QSize>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <typeindex>

#include "engine/scene/component.h"

namespace Client {

class DynamicItem;
class DynamicListBase;
class DynamicListRow;

/// The data object that an item shows: of any class, and compared by identity. It keeps a shared object alive.
class DynamicItemSource {
public:
    DynamicItemSource() = default;
    template <class T>
    DynamicItemSource(std::shared_ptr<T> object) : _object(std::move(object)), _type(&typeid(T)) {}
    template <class T>
    DynamicItemSource(const T* object) : DynamicItemSource(std::shared_ptr<const T>(std::shared_ptr<void>(), object)) {}

    /// Null for no source. Throws unless `T` is the class that the source was given as.
    template <class T>
    const T* As() const {
        if (_object && *_type != typeid(T)) ThrowInvalidCast(typeid(T));
        return static_cast<const T*>(_object.get());
    }

    bool operator==(const DynamicItemSource& other) const { return _object == other._object; }

private:
    [[noreturn]] void ThrowInvalidCast(const std::type_info& wanted) const;

    std::shared_ptr<const void> _object;
    const std::type_info* _type = nullptr;
};

/// Items of equal type may share a row and take over each other's cells.
using CellType = std::optional<std::type_index>;

class IItemConfig {
public:
    virtual ~IItemConfig() = default;

    virtual std::optional<int> MaxItemsPerRow() const = 0;
    virtual std::optional<QSize> Size() const = 0;
    virtual CellType BaseType() const = 0;
};

class IItemActions {
public:
    virtual ~IItemActions() = default;

    /// The cell must have its pivot at its centre.
    virtual QQuickItem* Instantiate() = 0;
    virtual void Configure(DynamicItem& item, QQuickItem* instance, const DynamicItemSource& source, int index) = 0;
    virtual void Destroy(QQuickItem* instance) = 0;
};

/// Cells with a `TBehaviour` component that show a `TSource`.
template <class TSource, class TBehaviour>
class ItemClass : public IItemConfig, public IItemActions {
public:
    using InstantiateFunc = std::function<TBehaviour*()>;
    using ConfigureAction = std::function<void(DynamicItem& item, TBehaviour& cell, const TSource* source, int index)>;
    /// When empty, the cell's object is destroyed.
    using DestroyAction = std::function<void(TBehaviour& cell)>;

    ItemClass(InstantiateFunc instantiate, ConfigureAction configure, DestroyAction destroy, QSize size,
              int maxItemsPerRow = 1)
        : ItemClass(std::move(instantiate), std::move(configure), std::move(destroy), typeid(TSource), size,
                    maxItemsPerRow) {}

    ItemClass(InstantiateFunc instantiate, ConfigureAction configure, DestroyAction destroy, CellType baseType,
              QSize size, int maxItemsPerRow = 1)
        : _instantiateFunc(std::move(instantiate)),
          _configureAction(std::move(configure)),
          _destroyAction(std::move(destroy)),
          _baseType(baseType),
          _size(size),
          _maxItemsPerRow(maxItemsPerRow) {}

    std::optional<int> MaxItemsPerRow() const override { return _maxItemsPerRow; }
    std::optional<QSize> Size() const override { return _size; }
    CellType BaseType() const override { return _baseType; }

    QQuickItem* Instantiate() override { return Engine::ObjectArg(_instantiateFunc()); }

    void Configure(DynamicItem& item, QQuickItem* instance, const DynamicItemSource& source, int index) override {
        _configureAction(item, *Engine::RequireComponent<TBehaviour>(instance), source.As<TSource>(), index);
    }

    void Destroy(QQuickItem* instance) override {
        if (instance && _destroyAction) {
            _destroyAction(*Engine::RequireComponent<TBehaviour>(instance));
        } else {
            Engine::DestroyObject(instance);
        }
    }

private:
    InstantiateFunc _instantiateFunc;
    ConfigureAction _configureAction;
    DestroyAction _destroyAction;
    CellType _baseType;
    QSize _size;
    int _maxItemsPerRow;
};

class DynamicItem {
public:
    DynamicItem(DynamicListBase& list, std::shared_ptr<const IItemConfig> baseItemConfig,
                std::shared_ptr<IItemActions> itemActions, DynamicItemSource source, int64_t sortPriority);
    virtual ~DynamicItem() = default;

    DynamicListBase& List() const { return _list; }
    const DynamicListRow* Row() const { return _row; }
    const IItemConfig& BaseItemConfig() const { return *_baseItemConfig; }
    IItemActions& ItemActions() const { return *_itemActions; }
    const DynamicItemSource& Source() const { return _source; }
    int64_t SortPriority() const { return _sortPriority; }

    /// The cell that shows the item, if it has one. It keeps it after leaving the view, until another item needs it.
    QQuickItem* Instance() const { return _instance; }
    bool IsVisible() const { return _isVisible; }

    /// The centre of the cell, from the content's top left corner; rows further down have a negative y.
    Engine::Vector2 Position() const { return _position; }
    void SetPosition(Engine::Vector2 position);

    /// The override's, where it has one, and otherwise the base config's.
    QSize Size() const;
    CellType BaseType() const;

    /// `offset` is how far the content is scrolled.
    bool OverlapsViewport(const Engine::Rect& viewport, float offset) const;

    /// Takes effect with the list's next `Refresh`.
    std::shared_ptr<const IItemConfig> ItemConfigOverride;

private:
    friend class DynamicListBase;
    friend class DynamicListRow;

    DynamicListBase& _list;
    std::shared_ptr<const IItemConfig> _baseItemConfig;
    std::shared_ptr<IItemActions> _itemActions;
    DynamicItemSource _source;
    int64_t _sortPriority;
    const DynamicListRow* _row = nullptr;
    Engine::Ref<QQuickItem> _instance;
    Engine::Vector2 _position;
    bool _isVisible = false;
};

} // namespace Client
