#include "sdk/serialization/serialization_exceptions.h"

#include "sdk/core/text/format.h"
#include "sdk/serialization/type_info.h"

namespace Vantor {

VantWireDataTypeMismatchDeserializationException::VantWireDataTypeMismatchDeserializationException(
    const TypeInfo& attemptedType, WireDataType expected, WireDataType encountered, int32_t offset)
    : VantSerializationException(
          Format("Unexpected WireType {0} when reading value of type {1} at offset {2}, expected {3}", encountered,
                 attemptedType.QualifiedName, offset, expected)),
      AttemptedType(&attemptedType),
      ExpectedWireDataType(expected),
      EncounteredWireDataType(encountered) {}

VantUnknownDerivedTypeDeserializationException::VantUnknownDerivedTypeDeserializationException(
    const TypeInfo& attemptedType, int32_t typeCode)
    : VantSerializationException(Format("Unknown derived type of {0}: {1};", attemptedType.Name, typeCode)),
      AttemptedType(&attemptedType),
      EncounteredTypeCode(typeCode) {}

} // namespace Vantor
