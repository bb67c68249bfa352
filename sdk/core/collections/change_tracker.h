// Turns successive snapshots of a collection into the items that stayed, came and went, so that a view need only
// create and remove what changed.
#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace Vantor {

/// Appends to the three lists. An item that stayed is represented by its old instance. `equals` takes (old, new).
template <class T, class Equals>
void ComputeChangeSets(const std::vector<T>& oldItems, const std::vector<T>& newItems, const Equals& equals,
                       std::vector<T>& present, std::vector<T>& missing, std::vector<T>& added) {
    for (const T& oldItem : oldItems) {
        const bool stayed = std::ranges::any_of(newItems, [&](const T& newItem) { return equals(oldItem, newItem); });
        (stayed ? present : missing).push_back(oldItem);
    }
    for (const T& newItem : newItems) {
        const bool isKnown = std::ranges::any_of(oldItems, [&](const T& oldItem) { return equals(oldItem, newItem); });
        if (!isKnown) added.push_back(newItem);
    }
}

template <class T>
class ChangeTracker {
public:
    explicit ChangeTracker(std::function<bool(const T&, const T&)> equals) : _equals(std::move(equals)) {}

    void Update(const std::vector<T>& items) {
        _present.clear();
        _missing.clear();
        _added.clear();
        ComputeChangeSets(_collection, items, _equals, _present, _missing, _added);

        _collection = _present;
        _collection.insert(_collection.end(), _added.begin(), _added.end());
    }

    /// `Present` followed by `Added`.
    const std::vector<T>& Collection() const { return _collection; }
    const std::vector<T>& Present() const { return _present; }
    const std::vector<T>& Added() const { return _added; }
    const std::vector<T>& Missing() const { return _missing; }
    bool HasChanges() const { return !_added.empty() || !_missing.empty(); }

private:
    std::function<bool(const T&, const T&)> _equals;
    std::vector<T> _collection;
    std::vector<T> _present;
    std::vector<T> _added;
    std::vector<T> _missing;
};

} // namespace Vantor
