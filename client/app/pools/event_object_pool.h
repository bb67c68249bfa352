// A pool in name only, for the flying pictures of event rewards, which each event draws in a template of its own: it
// makes a new object for every loan and destroys each one that comes back, so it keeps nothing and counts nothing.
#pragma once

#include <functional>

#include "client/app/pools/object_pool_element.h"

namespace Client {

class EventObjectPool final : public ElementPool {
public:
    using Factory = std::function<ObjectPoolElement*()>;

    explicit EventObjectPool(Factory factory) : _factory(std::move(factory)) {}

    ObjectPoolElement* Get() override { return _factory(); }
    void Return(ObjectPoolElement* element) override {
        if (element) Engine::DestroyObject(element);
    }
    std::optional<ObjectPoolStats> Stats() const override { return ObjectPoolStats{}; }
    void Dispose() override {}

private:
    Factory _factory;
};

} // namespace Client
