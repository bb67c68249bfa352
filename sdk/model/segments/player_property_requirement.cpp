/*
 * Holds a player's property against one or two constants. The constructor settles which bounds may
 * be present, and matching and printing rely on that when they dereference Min or Max. Matching
 * takes one of three ways: a range for ordered kinds, a question put to a custom property, or
 * plain equality.
 */
#include "sdk/model/segments/player_property_requirement.h"

#include "sdk/core/exceptions.h"
#include "sdk/serialization/table.h"

namespace Vantor {

using PlayerPropertyKindUtil::AreEqual;
using PlayerPropertyKindUtil::IsComparablePropertyKind;

VANT_CLASS(PlayerPropertyRequirement, "Vantor.Core.Player",
    Member(1, Id),
    Member(2, Min),
    Member(3, Max));

PlayerPropertyRequirement::PlayerPropertyRequirement(Shared<const PlayerPropertyId> id,
                                                     Shared<const PlayerPropertyConstant> min,
                                                     Shared<const PlayerPropertyConstant> max)
    : Id(std::move(id)), Min(std::move(min)), Max(std::move(max)) {
    // Reads the member, since the parameter has been moved from by now.
    const PlayerPropertyKind kind = Id->Kind();
    if (!Min && !Max) {
        throw InvalidOperationException(Format("{0}: Minimum and maximum shouldn't both be omitted", *Id));
    }
    // Together with the check above, this ensures that a kind without an order has Min.
    if (Max && !IsComparablePropertyKind(kind)) {
        throw InvalidOperationException(
            Format("For property {0} with non-comparable kind {1}, max shouldn't be specified", *Id, kind));
    }
    // Equal bounds are allowed and ask for one exact value: 5 and 5 accept 5 alone.
    if (Min && Max && PlayerPropertyKindUtil::Compare(kind, Min->ConstantValue(), Max->ConstantValue()) > 0) {
        throw InvalidOperationException(Format("{0}: min ({1}) cannot be greater than max ({2})", *Id, *Min, *Max));
    }
}

PlayerPropertyRequirement PlayerPropertyRequirement::ParseFromStrings(Shared<const PlayerPropertyId> id,
                                                                      std::string_view minText,
                                                                      std::string_view maxText) {
    // Both texts must be parsed before the return, which moves the property out of id.
    Shared<const PlayerPropertyConstant> min = minText.empty() ? nullptr : id->ParseConstant(minText);
    Shared<const PlayerPropertyConstant> max = maxText.empty() ? nullptr : id->ParseConstant(maxText);
    return {std::move(id), std::move(min), std::move(max)};
}

bool PlayerPropertyRequirement::MatchesPlayer(const IPlayerModelBase& player) const {
    const PlayerPropertyKind kind = Id->Kind();
    const PlayerPropertyValue value = Id->GetValueForPlayer(player);

    if (IsComparablePropertyKind(kind)) {
        // With Min 10 and Max 20, the values 10 and 20 match while 9 and 21 do not. An absent
        // bound is skipped.
        if (Min && PlayerPropertyKindUtil::Compare(kind, value, Min->ConstantValue()) < 0) return false;
        return !Max || PlayerPropertyKindUtil::Compare(kind, value, Max->ConstantValue()) <= 0;
    }
    // A custom property's value without a constant is empty, and AreEqual would throw on it. So
    // the property is asked again with Min as its argument, and its answer must be a bool whatever
    // the argument's kind.
    if (const auto* custom = Id.As<CustomPlayerPropertyId>()) {
        return AreEqual(PlayerPropertyKind::Boolean, custom->GetValueForPlayer(player, *Min), true);
    }
    return AreEqual(kind, value, Min->ConstantValue());
}

std::string PlayerPropertyRequirement::ToString() const {
    if (!IsComparablePropertyKind(Id->Kind())) return Format("{0}: {1}", *Id, *Min);
    if (!Max) return Format("{0} >= {1}", *Id, *Min);
    if (!Min) return Format("{0} <= {1}", *Id, *Max);
    return Format("{0} <= {1} <= {2}", *Min, *Id, *Max);
}

} // namespace Vantor
