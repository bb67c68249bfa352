// Everything of a player that producing an item may read or draw from. A context is made for one operation.
#pragma once

#include "logic/vocabulary.h"
#include "sdk/core/pointers.h"

namespace Vantor {
class RandomPCG;
}

namespace GameLogic {

class GarageCleanupEventModel;
class SpawnFactoryState;
class Statistics;
class WeightedDistributionStates;

// What a producer may touch while drawing. The accessors are const but most hand out mutable
// references, so even a const context lets its holder change the player's state.
class IGenerationContext {
public:
    virtual ~IGenerationContext() = default;

    // The class name is qualified because inside this scope the method of the same name hides it.
    virtual GameLogic::Statistics& Statistics() const = 0;
    virtual WeightedDistributionStates& DistributionStates() const = 0;
    virtual SpawnFactoryState& SpawnState() const = 0;
    // Lazy sequences share this one generator, so the order in which they are consumed decides
    // what each of them draws.
    virtual RandomPCG& Random() const = 0;
    virtual const SharedGameConfig& GameConfig() const = 0;
    /// Null unless such an event is running.
    virtual Ptr<const GameLogic::GarageCleanupEventModel> GarageCleanupEventModel() const = 0;
};

// Keeps pointers to what it is given, not copies. A product sequence may hold a reference to the
// context, so the context has to outlive the sequences drawn from it, and the player's objects
// have to outlive the context.
class GenerationContext : public virtual IGenerationContext {
public:
    explicit GenerationContext(PlayerModel& player);
    GenerationContext(GameLogic::Statistics& statistics, WeightedDistributionStates& distributionStates,
                      SpawnFactoryState& spawnState, RandomPCG& random, const SharedGameConfig& gameConfig,
                      Ptr<const GameLogic::GarageCleanupEventModel> garageCleanupEvent = nullptr)
        : _statistics(&statistics),
          _distributionStates(&distributionStates),
          _spawnState(&spawnState),
          _random(&random),
          _gameConfig(&gameConfig),
          _garageCleanupEvent(garageCleanupEvent) {}

    GameLogic::Statistics& Statistics() const override { return *_statistics; }
    WeightedDistributionStates& DistributionStates() const override { return *_distributionStates; }
    SpawnFactoryState& SpawnState() const override { return *_spawnState; }
    RandomPCG& Random() const override { return *_random; }
    const SharedGameConfig& GameConfig() const override { return *_gameConfig; }
    Ptr<const GameLogic::GarageCleanupEventModel> GarageCleanupEventModel() const override {
        return _garageCleanupEvent;
    }

private:
    GameLogic::Statistics* _statistics;
    WeightedDistributionStates* _distributionStates;
    SpawnFactoryState* _spawnState;
    RandomPCG* _random;
    const SharedGameConfig* _gameConfig;
    // Chosen once at construction: an event that starts or ends later does not change which one
    // this context reports.
    Ptr<const GameLogic::GarageCleanupEventModel> _garageCleanupEvent;
};

} // namespace GameLogic
