// The errors of the serializer. Malformed primitives raise the reader's own `IODecodingError`.
#pragma once

#include "sdk/core/exceptions.h"
#include "sdk/serialization/wire_data_type.h"

namespace Vantor {

struct TypeInfo;

VANT_EXCEPTION(VantSerializationException, Exception);

class VantWireDataTypeMismatchDeserializationException : public VantSerializationException {
public:
    VantWireDataTypeMismatchDeserializationException(const TypeInfo& attemptedType, WireDataType expected,
                                                     WireDataType encountered, int32_t offset);
    VANT_EXCEPTION_NAME(VantWireDataTypeMismatchDeserializationException)

    const TypeInfo* AttemptedType;
    WireDataType ExpectedWireDataType;
    WireDataType EncounteredWireDataType;
};

class VantUnknownDerivedTypeDeserializationException : public VantSerializationException {
public:
    VantUnknownDerivedTypeDeserializationException(const TypeInfo& attemptedType, int32_t typeCode);
    VANT_EXCEPTION_NAME(VantUnknownDerivedTypeDeserializationException)

    const TypeInfo* AttemptedType;
    int32_t EncounteredTypeCode;
};

} // namespace Vantor
