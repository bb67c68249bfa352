#include "tests/sdk/features/activables/fair_game.h"

#include "sdk/config/game_config_table.h"
#include "sdk/config/import/game_config_repository.h"
#include "sdk/features/activables/activable_attributes.h"
#include "sdk/features/activables/activable_repository.h"
#include "sdk/serialization/vant_serialization.h"
#include "tests/support/model/config_fixtures.h"
#include "tests/support/sdk/test_types.h"

namespace Vantor::Fairs {

VANT_CLASS(FairInfo, "Tests",
    Attribute(VantActivableCategoryMetadata{"Event", "Events", "Event", "Timed events"}),
    Attribute(VantActivableKindMetadata{"Fair", "Fairs", "Travelling fairs", "Event"}),
    Attribute(VantActivableConfigDataAttribute::Of<Self>("Fair")),
    Member(1, Id),
    Member(2, DisplayName),
    Member(3, ActivableParams),
    Member(4, Extension));

VANT_CLASS(FairState, "Tests",
    Base(ExtendableEventStateBase), TypeCode(9100),
    Member(1, ActivableId));

VANT_CLASS(PlayerFairs, "Tests",
    Base(ExtendableEventSet<FairId, FairInfo, FairState>), TypeCode(9100),
    Attribute(VantActivableSetAttribute::Of<Self>("Fair")));

VANT_CLASS(FairPlayer, "Tests",
    Base(TestPlayerModel), TypeCode(9100),
    Member(42, VantOfferGroups),
    Member(200, Fairs));

VANT_CLASS(HasCoins, "Tests",
    Base(PlayerCondition), TypeCode(9100), AllowNoMembers);

VANT_GAME_CONFIG(FairConfig,
    Entry(Languages),
    Entry(InAppProducts),
    Entry(PlayerSegments),
    Entry(Offers),
    Entry(OfferGroups),
    Entry(Fairs));

VANT_USE_TYPES([](TypeList& types) {
    RegisterTestModelTypes(types);
    types.Add<FairPlayer, FairInfo, HasCoins>();
});

VantTime Hour(int32_t hour) {
    return VantTime::FromDateTime({2024, 1, 1}) + Hours(hour);
}

Shared<const VantActivableLifetimeSpec> Lasting(int32_t hours) {
    return MakeShared<VantActivableLifetimeSpec::Fixed>(Hours(hours));
}

Shared<const VantActivableCooldownSpec> Resting(int32_t hours) {
    return MakeShared<VantActivableCooldownSpec::Fixed>(Hours(hours));
}

FairGameTest::FairGameTest() {
    GameConfigRepository::InitializeSingleton({&FairConfig::StaticConfigType()});
    VantActivableRepository::InitializeSingleton();
    Config->Languages.Add({LanguageId::FromString("en"), "English"});
}

void FairGameTest::Begin() {
    FinishConfig(*Config);
    Player = TestPlayerModel::Create<FairPlayer>(Config);
    Player->Language = nullptr; // so that the player can be read against a config without languages
    GoTo(Hour(0));
    Attach();
}

void FairGameTest::Reload(const Shared<FairConfig>& config) {
    using namespace VantSerialization;
    const auto flags = VantSerializationFlags::IncludeAll;
    const int32_t version = TestPlayerModel::TestLogicVersion;

    Player = DeserializeTagged<FairPlayer>(SerializeTagged(*Player, flags, version), flags, config.Get(), version);
    Player->SetGameConfig(config);
    Player->LogicVersion = version;
    Attach();
}

void FairGameTest::Attach() {
    Player->Log = Log.Channel();
    Player->ServerListenerCore = static_cast<IPlayerModelServerListenerCore*>(this);
}

} // namespace Vantor::Fairs
