// How far a player has got in each scripted item sequence.
#pragma once

#include <string>
#include <string_view>

#include "logic/vocabulary.h"
#include "sdk/core/collections/ordered_dictionary.h"
#include "sdk/serialization/declare.h"

namespace GameLogic {

class SpawnFactoryState {
    VANT_DECLARE_FRIEND(SpawnFactoryState);

public:
    /// The number of items handed out so far.
    int32_t GetIndexOf(std::string_view sequenceName) const;
    void IncreaseIndexOf(std::string_view sequenceName);

private:
    OrderedDictionary<std::string, int32_t> _currentSpawnIndex;
};

} // namespace GameLogic
