// One measurable fact about a player. A property object says what to compute and holds nothing of any player; a game
// derives its own from `TypedPlayerPropertyId` or `TypedPlayerPropertyIdCustom`.
#pragma once

#include <string>
#include <string_view>

#include "sdk/model/segments/player_property_constant.h"

namespace Vantor {

class IPlayerModelBase;

/// The kind of the properties of value type `T`, and how a sheet spells their constants. A game specializes it for the
/// types of its own kinds.
template <class T>
struct PlayerPropertyType {
    static constexpr PlayerPropertyKind Kind = PlayerPropertyKindUtil::GetPropertyKindForType<T>();

    static Shared<const PlayerPropertyConstant> ParseConstant(std::string_view text) {
        return PlayerPropertyConstant::Parse(Kind, text);
    }
};

class PlayerPropertyId {
public:
    virtual ~PlayerPropertyId() = default;

    /// The kind of the value or, for a custom property, of the argument.
    virtual PlayerPropertyKind Kind() const = 0;
    virtual Shared<const PlayerPropertyConstant> ParseConstant(std::string_view text) const = 0;
    virtual PlayerPropertyValue GetValueForPlayer(const IPlayerModelBase& player) const = 0;
    virtual std::string DisplayName() const = 0;

    std::string ToString() const { return DisplayName(); }
};
VANT_DECLARE(PlayerPropertyId);

/// A text that may be missing is a `Nullable<std::string>`.
template <class T>
class TypedPlayerPropertyId : public PlayerPropertyId {
public:
    virtual T GetTypedValueForPlayer(const IPlayerModelBase& player) const = 0;

    PlayerPropertyKind Kind() const final { return PlayerPropertyType<T>::Kind; }
    Shared<const PlayerPropertyConstant> ParseConstant(std::string_view text) const final {
        return PlayerPropertyType<T>::ParseConstant(text);
    }
    PlayerPropertyValue GetValueForPlayer(const IPlayerModelBase& player) const final {
        return PlayerPropertyKindUtil::ToPropertyValue(GetTypedValueForPlayer(player));
    }
};
// The only one that is a base on the wire; other properties name `PlayerPropertyId` in their tables.
VANT_DECLARE(TypedPlayerPropertyId<int32_t>);

/// Asks a question about the requirement's constant, where other properties are compared with it.
class CustomPlayerPropertyId : public PlayerPropertyId {
public:
    PlayerPropertyValue GetValueForPlayer(const IPlayerModelBase& player) const final { return {}; }
    virtual PlayerPropertyValue GetValueForPlayer(const IPlayerModelBase& player,
                                                  const PlayerPropertyConstant& constant) const = 0;
};
VANT_DECLARE(CustomPlayerPropertyId);

/// A text argument is a `Nullable<std::string>`.
template <class T, class TArg>
class TypedPlayerPropertyIdCustom : public CustomPlayerPropertyId {
public:
    using CustomPlayerPropertyId::GetValueForPlayer;

    virtual T GetTypedValueForPlayer(const IPlayerModelBase& player, const PlayerPropertyConstant& constant) const = 0;

    PlayerPropertyKind Kind() const final { return PlayerPropertyType<TArg>::Kind; }
    Shared<const PlayerPropertyConstant> ParseConstant(std::string_view text) const final {
        return PlayerPropertyType<TArg>::ParseConstant(text);
    }
    PlayerPropertyValue GetValueForPlayer(const IPlayerModelBase& player,
                                          const PlayerPropertyConstant& constant) const final {
        return PlayerPropertyKindUtil::ToPropertyValue(GetTypedValueForPlayer(player, constant));
    }

protected:
    /// Throws when the constant holds another type.
    static const TArg& GetConstant(const PlayerPropertyConstant& constant) {
        return Cast<TypedConstant<TArg>>(constant).Value;
    }
};

} // namespace Vantor
