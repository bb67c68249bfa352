// The table attributes that declare a kind of activable to `VantActivableRepository`. The kind and its category may
// stand in the table of any registered type; by custom that is the item's.
//
//     VANT_CLASS(FairInfo, "Game",
//         Attribute(VantActivableCategoryMetadata{"Event", "Events", "Event", "Timed events"}),
//         Attribute(VantActivableKindMetadata{"Fair", "Fairs", "Travelling fairs", "Event"}),
//         Attribute(VantActivableConfigDataAttribute::Of<Self>("Fair")), …);
//     VANT_CLASS(PlayerFairs, "Game", Attribute(VantActivableSetAttribute::Of<Self>("Fair")), …);
#pragma once

#include <string_view>
#include <type_traits>

#include "sdk/features/activables/activable_set.h"

namespace Vantor {

struct VantActivableCategoryMetadata {
    const char* Id;
    const char* DisplayName;
    const char* ShortSingularDisplayName;
    const char* Description;
};

struct VantActivableKindMetadata {
    const char* Id;
    const char* DisplayName;
    const char* Description;
    const char* CategoryId;
};

/// A fallback is an SDK type that serves a kind unless the game declares its own.
enum class ActivableDeclaration { Final, Fallback };

struct VantActivableConfigDataAttribute {
    const char* KindId;
    ActivableDeclaration Declaration;
    AnyConfigKey (*ParseId)(std::string_view text);

    template <std::derived_from<IVantActivableConfigData> TInfo>
    static VantActivableConfigDataAttribute Of(const char* kindId,
                                               ActivableDeclaration declaration = ActivableDeclaration::Final) {
        return {kindId, declaration,
                [](std::string_view text) { return AnyConfigKey(TInfo::KeyType::FromString(text)); }};
    }
};

struct VantActivableSetAttribute {
    const char* KindId;
    ActivableDeclaration Declaration;
    const TypeInfo* InfoType;
    const TypeInfo* StateType;
    IVantActivableSet& (*AsSet)(void* object);

    template <std::derived_from<IVantActivableSet> TSet>
    static VantActivableSetAttribute Of(const char* kindId,
                                        ActivableDeclaration declaration = ActivableDeclaration::Final) {
        return {kindId, declaration, &TypeOf<typename TSet::InfoType>(), &TypeOf<typename TSet::StateType>(),
                [](void* object) -> IVantActivableSet& { return *static_cast<TSet*>(object); }};
    }
};

} // namespace Vantor
