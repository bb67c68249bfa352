/*
 * Handles a settings structure through its base class and its type description, so this code does
 * not depend on the concrete type. `Clone` writes the structure out and reads it into a fresh one
 * made by `Reset`.
 */
#include "sdk/config/entries/game_config_key_value.h"

#include "sdk/core/text/format.h"
#include "sdk/serialization/vant_serialization.h"

namespace Vantor {

ValueRef GameConfigStructureBase::Reset() {
    _structure = _create();
    return Value();
}

ValueRef GameConfigStructureBase::Value() {
    // Casting to `void*` gives the start of the complete object, which is the address that goes
    // with `_type`; the base part may lie elsewhere in it.
    return {*_type, dynamic_cast<void*>(&*_structure)};
}

ValueView GameConfigStructureBase::Value() const {
    return {*_type, dynamic_cast<const void*>(&*_structure)};
}

GameConfigStructureBase GameConfigStructureBase::Clone(const IGameConfigDataResolver* resolver) const {
    GameConfigStructureBase clone(*_type, _create);
    const auto bytes = VantSerialization::WriteTagged(Value(), VantSerializationFlags::IncludeAll);
    VantSerialization::ReadTagged(bytes, clone.Reset(), resolver);
    return clone;
}

void GameConfigStructureBase::Swap(IGameConfigEntry& other) {
    // Checked before anything moves, so a mismatch leaves both entries unchanged.
    if (other.ContentType() != *_type) {
        throw InvalidCastException(Format("The entry of {0} cannot hold a {1}", *_type, other.ContentType()));
    }
    std::swap(_structure, Cast<GameConfigStructureBase>(other)._structure);
}

void GameConfigStructureBase::ResolveVantRefs(const IGameConfigDataResolver& resolver) {
    VantSerialization::ResolveVantRefsIn(Value(), &resolver);
}

} // namespace Vantor
