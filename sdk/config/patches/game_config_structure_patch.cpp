#include "sdk/config/patches/game_config_structure_patch.h"

#include "sdk/config/entries/game_config_key_value.h"
#include "sdk/core/exceptions.h"
#include "sdk/core/text/format.h"

namespace Vantor {

const MemberInfo& GameConfigStructurePatchBase::MemberWithTag(int32_t tagId) const {
    const MemberInfo* member = ContentType().FindMemberByTagId(tagId);
    if (!member) throw KeyNotFoundException(Format("{0} has no member with tag {1} to patch", ContentType(), tagId));
    return *member;
}

void GameConfigStructurePatchBase::ReplaceMember(int32_t tagId, ValueView value) {
    const MemberInfo& member = MemberWithTag(tagId);
    if (!_replacedMemberTagIds->Add(tagId)) throw DuplicateKeyException(Format("Duplicate key {0}", member.Name));
    ReplacementValues().SetMember(member, [&](ValueRef target) { target.Assign(value); });
}

void GameConfigStructurePatchBase::ReplaceMember(std::string_view name, ValueView value) {
    const MemberInfo* member = ContentType().FindMember(name);
    if (!member || !member->IsSerialized) {
        throw KeyNotFoundException(Format("{0} has no serialized member {1} to patch", ContentType(), name));
    }
    ReplaceMember(member->TagId, value);
}

void GameConfigStructurePatchBase::ForEachReplacement(FunctionRef<void(const MemberInfo&, ValueView)> visit) const {
    for (const int32_t tagId : *_replacedMemberTagIds) {
        const MemberInfo& member = MemberWithTag(tagId);
        ReplacementValues().VisitMember(member, [&](ValueView value) { visit(member, value); });
    }
}

void GameConfigStructurePatchBase::PatchContentDangerouslyInPlace(IGameConfigEntry& entry) const {
    RequireCompatible(entry);
    const ValueRef structure = Cast<GameConfigStructureBase>(entry).Value();
    ForEachReplacement([&](const MemberInfo& member, ValueView value) {
        structure.SetMember(member, [&](ValueRef target) { target.Assign(value); });
    });
}

Owned<IGameConfigEntry> GameConfigStructurePatchBase::CreatePatched(const IGameConfigEntry& source,
                                                                    const IGameConfigDataResolver* resolver,
                                                                    IGameConfigDataRegistry&) const {
    RequireCompatible(source);
    GameConfigStructureBase patched = Cast<GameConfigStructureBase>(source).Clone(nullptr);
    PatchContentDangerouslyInPlace(patched);
    return MakeOwned<GameConfigStructureBase>(patched.Clone(resolver));
}

} // namespace Vantor
