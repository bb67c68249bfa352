// A store of reusable scene objects. It hands out the one stored longest, and makes another rather than run dry.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/scene/component.h"
#include "engine/scene/type_name.h"
#include "sdk/core/text/format.h"

namespace Client {

struct ObjectPoolStats {
    int ExtraInstancesGenerated = 0;
    /// The same count as `AvailableItems`.
    int Size = 0;
    int InitialSize = 0;
    int LoanedItems = 0;
    int AvailableItems = 0;

    std::string ToString() const {
        return Vantor::Format("ObjectPoolStats[{0}={1},{2}={3},{4}={5},{6}={7},{8}={9}]", "LoanedItems", LoanedItems,
                              "AvailableItems", AvailableItems, "ExtraInstancesGenerated", ExtraInstancesGenerated,
                              "Size", Size, "InitialSize", InitialSize);
    }
};

class IObjectPoolBase {
public:
    virtual ~IObjectPoolBase() = default;

    /// Empty for a pool that stands in for one which does not exist.
    virtual std::optional<ObjectPoolStats> Stats() const = 0;
};

template <class T>
class IObjectPool : public IObjectPoolBase {
public:
    virtual T* Get() = 0;
    /// Each loan is returned exactly once; the pool does not check.
    virtual void Return(T* item) = 0;
    /// Lets go of the items on loan, which live on where they are.
    virtual void Dispose() = 0;
};

class IObjectPoolElement {
public:
    virtual void Commission() = 0;
    virtual void Decommission() = 0;
    virtual void MakeOrphan() = 0;
    virtual IObjectPoolBase* ParentPool() const = 0;

protected:
    ~IObjectPoolElement() = default;
};

/// `T` is a component and an `IObjectPoolElement`. The scene owns the objects, so any of them may be destroyed while it
/// is stored or on loan; the pool then forgets it.
template <class T>
class GenericObjectPool : public IObjectPool<T> {
public:
    using Factory = std::function<T*(IObjectPool<T>& pool)>;

    GenericObjectPool(std::string name, Factory factory, int initialCapacity)
        : _poolName(std::move(name)), _factory(std::move(factory)), _initialSize(initialCapacity) {
        for (int made = 0; made < initialCapacity; ++made) _contents.emplace_back(_factory(*this));
    }
    GenericObjectPool(const GenericObjectPool&) = delete;

    ~GenericObjectPool() override {
        GenericObjectPool::Dispose();
        for (T* item : _contents) {
            if (item) item->MakeOrphan();
        }
    }

    T* Get() override {
        T* item = nullptr;
        for (; !item && !_contents.empty(); _contents.pop_front()) item = _contents.front();
        if (!item) item = SpawnAdditional();

        item->Commission();
        _loanedItems[item] = item;
        return item;
    }

    void Return(T* item) override {
        _loanedItems.erase(item);
        if (!item || item->IsDestroyed()) return;

        item->Decommission();
        _contents.emplace_back(item);
    }

    std::optional<ObjectPoolStats> Stats() const override {
        const int stored = static_cast<int>(_contents.size());
        return ObjectPoolStats{_extraInstancesGenerated, stored, _initialSize, static_cast<int>(_loanedItems.size()),
                               stored};
    }

    void Dispose() override {
        for (const auto& [address, item] : _loanedItems) {
            if (item) item->MakeOrphan();
        }
    }

    std::string ToString() const {
        return Vantor::Format("GenericObjectPool[name={0},type={1},stats={2}]", _poolName,
                              Engine::ShortTypeName(typeid(T)), *Stats());
    }

private:
    T* SpawnAdditional() {
        ++_extraInstancesGenerated;
        return _factory(*this);
    }

    std::string _poolName;
    Factory _factory;
    std::deque<Engine::Ref<T>> _contents;
    std::unordered_map<const T*, Engine::Ref<T>> _loanedItems;
    int _initialSize;
    int _extraInstancesGenerated = 0;
};

} // namespace Client
