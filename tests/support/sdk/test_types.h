// Registers serializable types for a test program.
#pragma once

#include "sdk/serialization/type_list.h"

namespace Vantor {

using TypeRegistration = void (*)(TypeList& types);

/// Adds to the types that are registered before the program's first test runs.
bool UseTypesInTests(TypeRegistration registration);

/// Makes all of those the registry again, for a test that has replaced it or a program that runs no tests.
void InitializeTestTypes();

} // namespace Vantor

/// At namespace scope: `VANT_USE_TYPES(RegisterBoardTypes);`.
#define VANT_USE_TYPES(...) VANT_DETAIL_USE_TYPES(__COUNTER__, __VA_ARGS__)
#define VANT_DETAIL_USE_TYPES(Number, ...) VANT_DETAIL_USE_TYPES_AS(Number, __VA_ARGS__)
#define VANT_DETAIL_USE_TYPES_AS(Number, ...) \
    [[maybe_unused]] static const bool usesTypes##Number = ::Vantor::UseTypesInTests(__VA_ARGS__)
