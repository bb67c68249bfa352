// Ways to answer references to config items, and the registry through which libraries offer their items.
#pragma once

#include <functional>
#include <vector>

#include "sdk/core/references/game_config_data.h"

namespace Vantor {

class IGameConfigDataRegistry {
public:
    /// Gives the item for a key, or null.
    using Lookup = std::function<const IGameConfigItem*(const AnyConfigKey& key)>;

    virtual ~IGameConfigDataRegistry() = default;

    virtual void RegisterReferenceResolver(const TypeInfo& itemType, Lookup lookup) = 0;
};

/// For a library that nothing will refer to.
class DummyGameConfigDataRegistry final : public IGameConfigDataRegistry {
public:
    static DummyGameConfigDataRegistry& Instance() {
        static DummyGameConfigDataRegistry instance;
        return instance;
    }

    void RegisterReferenceResolver(const TypeInfo&, Lookup) override {}
};

class EmptyGameConfigDataResolver final : public IGameConfigDataResolver {
public:
    static const EmptyGameConfigDataResolver& Instance() {
        static const EmptyGameConfigDataResolver instance;
        return instance;
    }

    const IGameConfigItem* TryResolveReference(const TypeInfo&, const AnyConfigKey&) const override { return nullptr; }
};

/// Asks several resolvers, which must outlive it, in order.
class MultiGameConfigDataResolver final : public IGameConfigDataResolver {
public:
    explicit MultiGameConfigDataResolver(std::vector<const IGameConfigDataResolver*> resolvers)
        : _resolvers(std::move(resolvers)) {}

    const IGameConfigItem* TryResolveReference(const TypeInfo& itemType, const AnyConfigKey& key) const override {
        for (const IGameConfigDataResolver* resolver : _resolvers) {
            if (const IGameConfigItem* item = resolver->TryResolveReference(itemType, key)) return item;
        }
        return nullptr;
    }

private:
    std::vector<const IGameConfigDataResolver*> _resolvers;
};

} // namespace Vantor
