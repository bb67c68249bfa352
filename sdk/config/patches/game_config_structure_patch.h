// A patch that replaces some members of a key-value structure.
#pragma once

#include <string_view>

#include "sdk/config/patches/game_config_entry_patch.h"
#include "sdk/core/collections/ordered_set.h"
#include "sdk/serialization/table.h"
#include "sdk/serialization/value_ref.h"

namespace Vantor {

class GameConfigStructurePatchBase : public GameConfigEntryPatch {
public:
    // For making a patch. The value has the member's type, and a member may be replaced once.
    void ReplaceMember(int32_t tagId, ValueView value);
    void ReplaceMember(std::string_view name, ValueView value);

    /// In the order in which they are applied.
    void ForEachReplacement(FunctionRef<void(const MemberInfo& member, ValueView value)> visit) const;

    void PatchContentDangerouslyInPlace(IGameConfigEntry& entry) const override;
    Owned<IGameConfigEntry> CreatePatched(const IGameConfigEntry& source, const IGameConfigDataResolver* resolver,
                                          IGameConfigDataRegistry& registry) const override;
    const IGameConfigItem* TryResolveReference(const TypeInfo&, const AnyConfigKey&) const override { return nullptr; }

protected:
    /// A structure of which only the replaced members count. Throws when it was read as null.
    virtual ValueRef ReplacementValues() const = 0;

    Nullable<OrderedSet<int32_t>> _replacedMemberTagIds = OrderedSet<int32_t>();

private:
    const MemberInfo& MemberWithTag(int32_t tagId) const;
};

template <class T>
class GameConfigStructurePatch final : public GameConfigStructurePatchBase {
public:
    const TypeInfo& ContentType() const override { return TypeOf<T>(); }

private:
    ValueRef ReplacementValues() const override { return ValueRef::Of(*_replacementValues); }
    const TypeInfo& PatchType() const override { return TypeOf<GameConfigStructurePatch>(); }

    Owned<T> _replacementValues = MakeOwned<T>();

    VANT_GENERIC_CLASS(GameConfigStructurePatch, "Vantor.Core.Config",
        Arguments(T),
        Member(1, _replacementValues),
        Member(2, _replacedMemberTagIds));
};

} // namespace Vantor
