// What a sheet row has at hand while it is turned into a config item.
#pragma once

#include <vector>

#include "logic/vocabulary.h"
#include "sdk/config/sheets/sheet_row.h"
#include "sdk/core/references/game_config_data.h"

namespace GameLogic {

/// Collects the ids that rows hold without a `VantRef`, to be checked once every sheet has been converted.
class IReferenceTracker {
public:
    virtual ~IReferenceTracker() = default;

    virtual void ExpectReference(const AnyConfigKey& key, const TypeInfo& itemType) = 0;
    virtual void ExpectEitherReference(const AnyConfigKey& key, const TypeInfo& itemTypeA,
                                       const TypeInfo& itemTypeB) = 0;
    /// Throws for the first expected item that does not exist, naming the row that expected it.
    virtual void VerifyExpectedReferences() const = 0;
};

class IConfigurationResolver {
public:
    virtual ~IConfigurationResolver() = default;

    /// Knows the entries that have been built so far.
    virtual const IGameConfigDataResolver& DataResolver() const = 0;
    virtual IReferenceTracker& ReferenceTracker() = 0;
};

class DefaultReferenceTracker final : public IReferenceTracker {
public:
    explicit DefaultReferenceTracker(const IGameConfigDataResolver& resolver) : _resolver(resolver) {}

    void ExpectReference(const AnyConfigKey& key, const TypeInfo& itemType) override;
    void ExpectEitherReference(const AnyConfigKey& key, const TypeInfo& itemTypeA, const TypeInfo& itemTypeB) override;
    void VerifyExpectedReferences() const override;

private:
    // Each with the row that expects it.
    struct Reference {
        const TypeInfo& ItemType;
        AnyConfigKey Key;
        SheetPlace Place;
    };
    struct EitherReference {
        const TypeInfo& ItemTypeA;
        const TypeInfo& ItemTypeB;
        AnyConfigKey Key;
        SheetPlace Place;
    };

    const IGameConfigDataResolver& _resolver;
    std::vector<Reference> _expectedReferences;
    std::vector<EitherReference> _expectedEitherReferences;
};

class DefaultConfigurationResolver final : public IConfigurationResolver {
public:
    /// `dataResolver` must outlive this.
    explicit DefaultConfigurationResolver(const IGameConfigDataResolver& dataResolver)
        : _dataResolver(dataResolver), _tracker(dataResolver) {}

    const IGameConfigDataResolver& DataResolver() const override { return _dataResolver; }
    IReferenceTracker& ReferenceTracker() override { return _tracker; }

private:
    const IGameConfigDataResolver& _dataResolver;
    DefaultReferenceTracker _tracker;
};

} // namespace GameLogic
