// The passes over the `VantRef`s inside a value: resolving them, and checking that they are.

#include <set>

#include "sdk/core/references/vant_ref.h"
#include "sdk/core/text/format.h"
#include "sdk/serialization/codec/codec.h"
#include "sdk/serialization/description/raw_value.h"
#include "sdk/serialization/tagged_wire_serializer.h"
#include "sdk/serialization/vant_serialization.h"

namespace Vantor {
namespace {

using namespace RawValue;

/// Resolves in place, also inside keys and shared immutable objects: what they stand for stays the same.
class ReferenceResolver {
public:
    explicit ReferenceResolver(const VantSerializationContext& context) : _context(context) {}

    void Resolve(ValueView value) {
        const TypeInfo& type = value.Type();
        if (!type.MayHoldVantRefs) return;

        void* address = const_cast<void*>(value.Address());
        if (type.Kind == TypeKind::VantRef) {
            auto& reference = At<VantRefBase>(address);
            if (reference) reference = reference.CreateResolved(*type.Element, _context.Resolver);
        } else if (type.IsHolder()) {
            if (const void* element = type.Holder->Get(address)) Resolve({*type.Element, element});
        } else if (type.IsAbstract()) {
            Resolve(Codec::AsDerivedType(_context, type, address));
        } else if (type.IsObject()) {
            ResolveMembers(type, address);
        } else {
            ResolveEntries({type, address});
        }
    }

private:
    void ResolveMembers(const TypeInfo& type, void* object) {
        for (const MemberInfo* member : type.SerializedMembers) {
            if (!member->Type->MayHoldVantRefs) continue;

            ValueView(type, object).VisitMember(*member, [&](ValueView value) {
                Resolve(value);
                if (member->IsProperty())
                    member->Set(Advance(object, member->Offset), const_cast<void*>(value.Address()));
            });
        }
    }

    void ResolveEntries(ValueRef collection) {
        const TypeInfo& type = collection.Type();
        if (type.IsDictionary()) {
            collection.ForEachEntry([&](ValueView key, ValueView value) {
                Resolve(key);
                Resolve(value);
            });
        } else {
            collection.ForEachElement([&](ValueView element) { Resolve(element); });
        }

        const TypeInfo& keyType = type.IsDictionary() ? *type.Key : *type.Element;
        if (type.Collection && keyType.MayHoldVantRefs) type.Collection->Rehash(collection.Address());
    }

    const VantSerializationContext& _context;
};

class ResolutionCheck {
public:
    void Check(ValueView value, const std::string& path, int32_t depth) {
        if (depth > TaggedWireSerializer::MaxNestingDepth) {
            throw InvalidOperationException(
                Format("Recursion depth too big ({0}), probably infinite recursion.", depth));
        }
        if (!value.Type().MayHoldVantRefs || value.IsNull()) return;

        if (value.Kind() == TypeKind::VantRef) {
            if (At<VantRefBase>(value.Address()).IsResolved()) return;
            throw InvalidOperationException(Format("Encountered non-resolved {0}: {1} .", value.Type().Name, path));
        }
        if (value.Type().IsHolder()) return Check(value.Unwrap(), path, depth);
        CheckParts(value.Unwrap(), path, depth + 1);
    }

private:
    void CheckParts(ValueView value, const std::string& path, int32_t depth) {
        if (value.Type().IsDictionary()) {
            value.ForEachEntry([&](ValueView key, ValueView entry) {
                Check(key, path + ":Key", depth);
                Check(entry, path + ":Value", depth);
            });
        } else if (value.Type().IsSequence()) {
            value.ForEachElement([&](ValueView element) { Check(element, path + ":Element", depth); });
        } else if (_open.insert({&value.Type(), value.Address()}).second) {
            for (const MemberInfo* member : value.Type().SerializedMembers) {
                value.VisitMember(*member,
                                  [&](ValueView part) { Check(part, Format("{0}.{1}", path, member->Name), depth); });
            }
            _open.erase({&value.Type(), value.Address()});
        }
    }

    /// The objects on the way to the present one; shared pointers can lead back to them.
    std::set<std::pair<const TypeInfo*, const void*>> _open;
};

} // namespace

void Codec::ResolveVantRefsInObject(const VantSerializationContext& context, ValueRef value) {
    ReferenceResolver(context).Resolve(value);
}

void VantSerialization::DebugValidateVantRefsAreResolved(ValueView value) {
    ResolutionCheck().Check(value, value.Type().Name, 0);
}

} // namespace Vantor
