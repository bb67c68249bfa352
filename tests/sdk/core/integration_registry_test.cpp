/*
 * Fills collections of integrations, builds registries from them and checks which implementation
 * comes out. One interface template serves the three kinds of integration, and an implementation
 * template overrides its Id, so the number returned tells which type was chosen. Conflicts and
 * missing required types stop the construction of the registry, while asking for something that
 * was not registered fails at the call.
 */
#include "sdk/core/integration_registry.h"

#include <gmock/gmock.h>

#include "sdk/core/exceptions.h"

namespace Vantor {
namespace {

template <IntegrationKind Kind>
struct Point : IVantIntegration<Point<Kind>, Kind> {
    static constexpr std::string_view IntegrationName = "Point";
    virtual int Id() const { return 0; }
};

template <class Base, int Value>
struct Implementation : Base {
    int Id() const override { return Value; }
};

using Single = Point<IntegrationKind::Singleton>;
using Made = Point<IntegrationKind::Constructible>;
using Many = Point<IntegrationKind::All>;

auto FailsWith(const std::string& message) {
    return testing::ThrowsMessage<InvalidOperationException>(testing::StrEq(message));
}

TEST(IntegrationRegistry, TheMostDerivedImplementationWinsInAnyOrder) {
    Integrations integrations;
    integrations.Add<Single>("Default").Add<Implementation<Single, 1>>("Game");
    // Here the derived type is added first and still wins, because derivation decides and not the
    // order.
    integrations.Add<Implementation<Made, 2>>("Game").Add<Made>("Default");
    integrations.Add<Many>("Default").Add<Implementation<Many, 3>>("Game");
    const IntegrationRegistry registry(integrations);

    EXPECT_EQ(registry.Get<Single>().Id(), 1);
    EXPECT_EQ(registry.Create<Made>()->Id(), 2);
    // This kind keeps the base implementation next to the derived one, in the order they were
    // added.
    const auto all = registry.CreateAll<Many>();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0]->Id(), 0);
    EXPECT_EQ(all[1]->Id(), 3);

    EXPECT_THAT([&] { registry.Get<Made>(); }, FailsWith("No singleton implementation has been registered for Point"));
    EXPECT_THAT([&] { registry.Create<Single>(); },
                FailsWith("No constructible implementation has been registered for Point"));
}

TEST(IntegrationRegistry, RefusesConflictsAndGaps) {
    Integrations siblings;
    // Neither type derives from the other, so there is no most derived one to pick.
    siblings.Add<Implementation<Single, 1>>("A").Add<Implementation<Single, 2>>("B");

    EXPECT_THAT(
        [&] { IntegrationRegistry{siblings}; },
        FailsWith("A single implementation type is required for Point. Conflicting types were found: A and B."));
    EXPECT_THAT([] { IntegrationRegistry{Integrations().Require<Made>()}; },
                FailsWith("No implementation of Point found. The integration must provide an implementation!"));
    EXPECT_THAT([] { IntegrationRegistry{Integrations()}.CreateAll<Many>(); },
                FailsWith("No integrations have been registered for Point"));
}

} // namespace
} // namespace Vantor
