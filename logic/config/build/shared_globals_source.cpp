/*
 * Turns the parsed members of the settings sheet into members of `SharedGlobals`, one for one and
 * in the same order. The start-up actions change type, from texts to actions. The others are
 * copied under the same name, so both structures must spell it alike.
 */
#include "logic/config/build/shared_globals_source.h"

#include "logic/board/item_type.h"
#include "logic/config/shared_globals.h"
#include "logic/player/story/director_action.h"
#include "sdk/serialization/table.h"

namespace GameLogic {

VANT_RECORD(SharedGlobalsSource, "GameLogic.Config",
    Field(ItemsRequiringSellConfirmation),
    Field(ItemsThatCannotBeSold),
    Field(ShopRefreshDuration),
    Field(DefaultActivationCost),
    Field(EnergyUnitRestoreDuration),
    Field(ItemTagsRequiringBoosterAnalytics),
    Field(StartupActions));

namespace {

ConfigStructureMember ToGlobalsMember(const ConfigStructureMember& source) {
    const std::string_view name = source.MemberInfo->Name;
    const ValueView value = source.MemberValue.View();
    if (name == "StartupActions") {
        const Nullable<DirectorActionList> actions = ParseActions(value.As<std::vector<std::string>>());
        return ConfigStructureMember::Of<SharedGlobals>(name, actions);
    }

    // `value` is only a view into the source member, so the new member gets a box of the same type
    // with its own copy.
    BoxedValue copy(value.Type());
    copy.Ref().Assign(value);
    return ConfigStructureMember::Of(TypeOf<SharedGlobals>(), name, std::move(copy));
}

} // namespace

SharedGlobalsSource::Members SharedGlobalsSource::Transform(const Members& members) {
    Members transformed;
    for (const VariantConfigStructureMember& row : members) {
        // Variant and origin carry over, so a later fault can still name the row.
        transformed.push_back(
            {row.Origin.Blame([&] { return ToGlobalsMember(row.Member); }), row.VariantIdMaybe, row.Origin});
    }
    return transformed;
}

} // namespace GameLogic
