#include "sdk/core/references/vant_ref.h"

#include "sdk/core/exceptions.h"
#include "sdk/core/text/format.h"
#include "sdk/serialization/type_info.h"

namespace Vantor {

VantRefBase VantRefBase::FromKey(const TypeInfo& itemType, const AnyConfigKey& key) {
    if (key.IsNull()) throw ArgumentNullException("key", Format("VantRef<{0}>: cannot have null key", itemType.Name));
    if (key.Type() != itemType.Key) {
        throw ArgumentException(
            Format("Key '{0}' of type {1} cannot be used as a key in VantRef<{2}>, because {2} is a "
                   "IGameConfigData<{3}> which has key type {3}",
                   key, key.Type(), itemType.Name, itemType.Key));
    }

    VantRefBase reference;
    reference._key = key;
    return reference;
}

VantRefBase VantRefBase::FromItem(const TypeInfo& itemType, const IGameConfigItem* item) {
    if (!item) {
        throw ArgumentNullException("item",
                                    Format("VantRef<{0}>: cannot be created from a null item reference. Perhaps you "
                                           "meant to use a null VantRef reference instead?",
                                           itemType.Name));
    }

    const ConfigItemAccess& access = *Detail::NotNull(itemType.ConfigItem);
    const void* object = access.AsObject(item);
    if (!object) Detail::ThrowInvalidCast();

    VantRefBase reference = FromKey(itemType, access.KeyOf(object));
    reference._item = item;
    return reference;
}

VantRefBase VantRefBase::CreateResolved(const TypeInfo& itemType, const IGameConfigDataResolver* resolver) const {
    if (IsNull()) Detail::ThrowNullPointer();
    return FromItem(itemType, &ResolveReference(resolver, itemType, _key));
}

std::string VantRefBase::ToString() const {
    if (IsNull()) return {};
    return Format(IsResolved() ? "(resolved: {0})" : "(non-resolved: {0})", _key);
}

void VantRefBase::ThrowNoItem(const TypeInfo& itemType) const {
    if (IsNull()) throw NullReferenceException(Format("A null VantRef<{0}> was followed.", itemType.Name));
    throw InvalidOperationException(
        Format("Tried to get reference to '{0}' from VantRef<{1}> but the reference hasn't yet been resolved", _key,
               itemType.Name));
}

} // namespace Vantor
