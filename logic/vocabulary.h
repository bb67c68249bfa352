// What every header of the shared logic starts from: the SDK's names without a prefix, its everyday value types, and a
// declaration of each type that the folders of the logic mention to one another.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "sdk/core/collections/ordered_dictionary.h"
#include "sdk/core/collections/ordered_set.h"
#include "sdk/core/references/string_id.h"
#include "sdk/core/references/vant_ref.h"
#include "sdk/core/time/vant_time.h"
#include "sdk/serialization/declare.h"

namespace GameLogic {

using namespace Vantor;

class PlayerModel;
class SharedGameConfig;

// The player's state.
class AnalyticsContext;
class BoardInventory;
class ProgressState;
class Statistics;
class Wallet;
enum class Currencies : int32_t;
enum class CurrencySource : int32_t;

// Boards and items.
enum class ItemType : int32_t;
class MergeBoard;
class MergeItem;
struct Coordinate;
struct ItemDefinition;
struct MergeBoardAct;
struct MergeChainDefinition;

// Progression.
enum class DCGroupId : int32_t;
enum class HotspotId : int32_t;
class IConfigurationResolver;
class ICost;
class IDirectorAction;
class PlayerRequirement;
class PlayerReward;
struct HotspotDefinition;

} // namespace GameLogic
