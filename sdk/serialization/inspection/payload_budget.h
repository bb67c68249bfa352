// Keeps the work of walking an untrusted payload in proportion to its size.
#pragma once

#include <cstdint>

#include "sdk/core/text/format.h"
#include "sdk/serialization/serialization_exceptions.h"
#include "sdk/serialization/tagged_wire_serializer.h"

namespace Vantor {

class PayloadBudget {
public:
    /// One more level of recursion, for as long as it lives.
    class Level {
    public:
        explicit Level(PayloadBudget& budget) : _budget(budget) {
            if (_budget._depth == TaggedWireSerializer::MaxNestingDepth) TaggedWireSerializer::ThrowNestedTooDeeply();
            ++_budget._depth;
        }
        Level(const Level&) = delete;
        Level& operator=(const Level&) = delete;
        ~Level() { --_budget._depth; }

    private:
        PayloadBudget& _budget;
    };

    /// Elements of the wire type `Null` take no bytes, so running out of input would never end a list of them.
    void ChargeElements(WireDataType elementType, int32_t count) {
        if (elementType != WireDataType::Null) return;
        if (count > _nullElementsLeft) {
            throw VantSerializationException(Format("Payload has more than {0} Null elements", MaxNullElements));
        }
        _nullElementsLeft -= count;
    }

private:
    static constexpr int32_t MaxNullElements = TaggedWireSerializer::MaxCollectionSize;

    int32_t _depth = 0;
    int32_t _nullElementsLeft = MaxNullElements;
};

} // namespace Vantor
