/*
 * Collects registration functions while static variables are initialised, and builds the registry
 * from them before the first test.
 */
#include "tests/support/sdk/test_types.h"

#include <gtest/gtest.h>

#include "sdk/serialization/vant_serialization.h"

namespace Vantor {
namespace {

// Created on first use, so the initialisation order of the source files does not matter.
std::vector<TypeRegistration>& Registrations() {
    static std::vector<TypeRegistration> registrations;
    return registrations;
}

class TypesEnvironment : public testing::Environment {
    void SetUp() override { InitializeTestTypes(); }
};

} // namespace

bool UseTypesInTests(TypeRegistration registration) {
    // Only the first registration adds the environment, which GoogleTest then owns.
    if (Registrations().empty()) testing::AddGlobalTestEnvironment(new TypesEnvironment);
    Registrations().push_back(registration);
    return true;
}

void InitializeTestTypes() {
    TypeList types;
    for (const TypeRegistration registration : Registrations()) registration(types);
    VantSerialization::Initialize(types);
}

} // namespace Vantor
