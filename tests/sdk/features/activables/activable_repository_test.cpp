/*
 * Checks how VantActivableRepository assembles the kinds of activables from attributes on types.
 * Each test builds a repository from a hand-picked list of types, so it sees only those
 * declarations and can leave out or duplicate one at will. Incomplete kinds lead to a logged
 * warning, contradictory ones to an InvalidOperationException that names the types involved.
 */
#include "sdk/features/activables/activable_repository.h"

#include "sdk/config/game_config_type_info.h"
#include "sdk/features/activables/activable_attributes.h"
#include "tests/sdk/features/activables/fair_game.h"

namespace Vantor::Fairs {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;
using Types = std::vector<const TypeInfo*>;

// Declares the kind Fair a second time, next to the declaration on FairInfo.
struct RepeatedKind {};
VANT_RECORD(RepeatedKind, "Tests", Attribute(VantActivableKindMetadata{"Fair", "Fairs", "Again", "Event"}));

// Places its kind in the category Sport, which none of the types passed with it declares.
struct StrayKind {};
VANT_RECORD(StrayKind, "Tests", Attribute(VantActivableKindMetadata{"Race", "Races", "Races", "Sport"}));

// Claims to be the config data of the kind Fair, a place that FairInfo already holds.
struct RivalFairInfo {};
VANT_RECORD(RivalFairInfo, "Tests", Attribute(VantActivableConfigDataAttribute::Of<FairInfo>("Fair")));

// A game's own offer group info, which should take precedence over DefaultVantOfferGroupInfo.
struct OwnGroupInfo final : VantOfferGroupInfoBase {};
VANT_CLASS(OwnGroupInfo, "Tests",
    Base(VantOfferGroupInfoBase),
    Attribute(VantActivableConfigDataAttribute::Of<Self>(Self::KindId)));

// The order of T is the order in which the repository receives the types, which the fallback test
// relies on.
template <class... T>
VantActivableRepository RepositoryOf() {
    return {Types{&TypeOf<T>()...}, std::array{&FairConfig::StaticConfigType()}};
}

// The result refers into the repository, so the repository must outlive it.
const VantActivableRepository::KindSpec& KindOf(const VantActivableRepository& repository, std::string_view id) {
    return repository.AllKinds()[VantActivableKindId::FromString(id)];
}

TEST(ActivableRepository, OrdersKindsAndWarnsOfThoseThatAreIncomplete) {
    const CapturedLog log;
    const auto repository = RepositoryOf<VantOfferGroupInfoBase, FairInfo, PlayerFairs, FairState, FairPlayer,
                                         DefaultPlayerVantOfferGroupsModel, DefaultVantOfferGroupModel>();

    // Fair comes first although the offer group type was passed first, so the order does not
    // follow the type list.
    EXPECT_EQ(Join(",", repository.AllKinds().Keys()), "Fair,OfferGroup");
    const auto& fair = KindOf(repository, "Fair");
    EXPECT_EQ(repository.TryGetKindIdForConcreteActivableStateType(TypeOf<FairState>()), fair.Id);
    EXPECT_EQ(fair.GameSpecificConfigDataMembers.size(), 2U);
    // OfferGroup is the only incomplete kind: its abstract info base was passed, but no concrete
    // info type.
    EXPECT_THAT(log.Lines(),
                testing::ElementsAre(HasSubstr("Failed to locate a Config Data type for Offer Group (id=OfferGroup)")));
}

TEST(ActivableRepository, AGamesTypeReplacesTheFallbackInEitherOrder) {
    const CapturedLog log;
    for (const auto& repository : {RepositoryOf<VantOfferGroupInfoBase, DefaultVantOfferGroupInfo, OwnGroupInfo>(),
                                   RepositoryOf<VantOfferGroupInfoBase, OwnGroupInfo, DefaultVantOfferGroupInfo>()}) {
        EXPECT_EQ(KindOf(repository, "OfferGroup").ConfigDataType, &TypeOf<OwnGroupInfo>());
    }
}

TEST(ActivableRepository, RefusesInconsistentDeclarations) {
    // The table stores functions rather than repositories, because construction itself throws and
    // has to happen inside the matcher.
    const std::pair<VantActivableRepository (*)(), const char*> cases[] = {
        {RepositoryOf<FairInfo, RepeatedKind>, "with id=Fair found: on FairInfo, and on RepeatedKind"},
        {RepositoryOf<StrayKind>, "for kind Race refers to unknown category Sport"},
        {RepositoryOf<PlayerFairs>, "on PlayerFairs refers to unknown activable kind Fair"},
        {RepositoryOf<FairInfo, RivalFairInfo>, "found for kind Fair: on FairInfo and on RivalFairInfo"},
        {RepositoryOf<FairInfo, PlayerFairs>, "no concrete type was found for FairState"},
        {RepositoryOf<VantOfferGroupInfoBase, OwnGroupInfo, DefaultPlayerVantOfferGroupsModel>,
         "specifies config data type DefaultVantOfferGroupInfo which differs"},
    };
    for (const auto& [build, message] : cases)
        EXPECT_THAT(build, ThrowsMessage<InvalidOperationException>(HasSubstr(message)));
}

} // namespace
} // namespace Vantor::Fairs
