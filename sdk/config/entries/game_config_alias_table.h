// The aliases of one library as an archive holds them.
#pragma once

#include "sdk/core/collections/ordered_dictionary.h"
#include "sdk/serialization/table.h"

namespace Vantor {

template <class TKey>
struct GameConfigLibraryAliasTable {
    /// From an item's own key to its alias, so an archive has room for one alias per item. Published archives rely on
    /// this direction.
    Nullable<OrderedDictionary<TKey, TKey>> Values;

    VANT_GENERIC_STRUCT(GameConfigLibraryAliasTable, "Vantor.Core.Config",
        Arguments(TKey),
        Member(1, Values));
};

} // namespace Vantor
