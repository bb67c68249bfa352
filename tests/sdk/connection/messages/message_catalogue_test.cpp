/*
 * Pins down the message catalogue: which types are messages, the codes and directions they carry,
 * the bytes they take on the network and what printing them gives away. The catalogue test reads
 * the process-wide registry, while the refusal test builds a small registry for one broken type at
 * a time. The byte tests go through HexOf and FromHex, which turn a value into hexadecimal text
 * and back by way of the tagged serializer. A change of tag, code or member order therefore shows
 * up here as a different string.
 */
#include <gmock/gmock.h>

#include "sdk/connection/messages/handshake_messages.h"
#include "sdk/connection/messages/message_repository.h"
#include "sdk/connection/messages/message_types.h"
#include "sdk/connection/messages/session_protocol_messages.h"
#include "sdk/connection/messages/session_termination.h"
#include "sdk/connection/messages/social_authentication_messages.h"
#include "sdk/core/text/byte_text.h"
#include "sdk/model/actions/model_action.h"
#include "sdk/serialization/inspection/pretty_printer.h"
#include "sdk/serialization/type_registry.h"
#include "tests/support/sdk/round_trip.h"
#include "tests/support/sdk/test_types.h"

namespace Vantor {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

VANT_USE_TYPES(RegisterMessageTypes);

// Breaks one rule only: it goes from client to server, but its route names no routing rule.
struct Unrouted : VantMessage {};
VANT_CLASS(Unrouted, "Test",
    Base(VantMessage), TypeCode(1), Attribute(MessageRoute{MessageDirection::ClientToServer}));

// The opposite mistake: a message from server to client that does name a routing rule.
struct Overrouted : VantMessage {};
VANT_CLASS(Overrouted, "Test",
    Base(VantMessage), TypeCode(2), Attribute(MessageRoute{MessageDirection::ServerToClient, MessageRoutingRule::Session}));

// Puts the action one level below the message, so the repository has to look through a list and
// into its element type to find it.
struct Parcel {
    Owned<ModelAction> Action;
};
VANT_CLASS(Parcel, "Test",
    Member(1, Action));

// The route is a valid one, which leaves the action inside Parcels as the reason for the refusal.
struct Smuggler : VantMessage {
    std::vector<Parcel> Parcels;
};
VANT_CLASS(Smuggler, "Test",
    Base(VantMessage), TypeCode(3), Attribute(MessageRoute::ToClient()),
    Member(1, Parcels));

// The repository checks its types while it is constructed, so making a temporary is all that is
// needed. As the function takes no arguments, an instance such as BuildRepositoryOf<Unrouted> can
// be handed to ThrowsMessage as the callable.
template <class Message>
void BuildRepositoryOf() {
    TypeList types;
    types.Add<Message>();
    VantMessageRepository{VantSerializerTypeRegistry(types)};
}

// T decides the form, not just the argument: HexOf<VantMessage>(login) writes the object as one of
// several classes derived from VantMessage, so its type code goes in front, while
// HexOf(correction) deduces the object's own class and writes none.
template <class T>
std::string HexOf(const T& value) {
    return ToHexString(VantSerialization::SerializeTagged<T>(value, VantSerializationFlags::SendOverNetwork));
}

// Reads through the base class, so the type code in the bytes chooses the class. Callers cast the
// result to the message they expect.
Owned<VantMessage> FromHex(std::string_view hex) {
    return VantSerialization::DeserializeTagged<VantMessage>(ParseHexString(hex));
}

TEST(MessageCatalogue, EveryTypeSurvivesARoundTrip) {
    ExpectAllTypesRoundTrip({"DefaultPlayerVantOfferGroupsModel", "PlayerEventLog"});
}

TEST(MessageCatalogue, TheCodesAndDirectionsAreTheServers) {
    using enum MessageDirection;
    // The vectors are compared element by element, so the codes must stand in ascending order
    // within each direction, as the registry yields them. A newly registered message fails the
    // test until its code is entered here.
    const std::map<MessageDirection, std::vector<int32_t>> codes = {
        {Bidirectional, {30}},
        {ClientToServer, {5,   6,   7,    16,   19,   31,   40,    42,    43,    106,   110,   200,  204,
                          205, 206, 1020, 1022, 8102, 8104, 17300, 17301, 17302, 17500, 17501, 17502}},
        {ServerToClient, {4,   8,   9,   13,  14,  15,  17,   18,   20,   21,    32,    41,   88,
                          104, 105, 111, 201, 203, 207, 1021, 1023, 8103, 17600, 17601, 17602}},
        {ClientInternal, {200001, 200002, 200003, 200004}},
    };
    const VantSerializerTypeRegistry& types = VantSerializerTypeRegistry::Instance();
    const VantMessageRepository repository(types);

    std::map<MessageDirection, std::vector<int32_t>> registered;
    for (const TypeInfo* type : types.DerivedTypes(TypeOf<VantMessage>())) {
        const VantMessageSpec& spec = repository.GetFromType(*type);
        registered[spec.MessageDirection].push_back(spec.TypeCode);
    }
    EXPECT_EQ(registered, codes);
    // Unrouted has code 1, yet the lookup fails, because the types declared in this test are not
    // part of the registered ones.
    EXPECT_THROW(repository.GetFromTypeCode(1), KeyNotFoundException);
    // A claim can be serialized and has a type of its own, but it travels inside a request and is
    // not a message.
    EXPECT_THROW(repository.GetFromType(TypeOf<SocialAuthenticationClaimZelvaroId>()), KeyNotFoundException);
}

TEST(MessageCatalogue, TheRepositoryRefusesMessagesThatBreakItsRules) {
    EXPECT_THAT(
        BuildRepositoryOf<Unrouted>,
        ThrowsMessage<ArgumentException>(HasSubstr("must have a routing rule (on message type Unrouted (code 1))")));
    EXPECT_THAT(BuildRepositoryOf<Overrouted>,
                ThrowsMessage<ArgumentException>(HasSubstr("must not have a routing rule")));
    EXPECT_THAT(BuildRepositoryOf<Smuggler>,
                ThrowsMessage<InvalidOperationException>(
                    HasSubstr("VantMessage Smuggler contains Parcel.Action is an Action reference.")));
}

TEST(MessageCatalogue, InheritedMembersAndTagGapsHaveTheirBytes) {
    // Only two members are set. The others are still written, with their tags and empty values, so
    // the string covers the whole layout and not just the two letters, 64 for "d" and 74 for "t".
    Handshake::DeviceLoginRequest login;
    login.DeviceId = "d";
    login.AuthToken = "t";
    EXPECT_EQ(HexOf<VantMessage>(login),
              "0e0e"
              "0c020264"
              "0c040274"
              "100602020011"
              "020800"
              "0f0a00"
              "0e0c00"
              "11");

    // Three objects lie inside one another: the message, its request and the claim. Each is closed
    // by its own end byte, hence the three times 11 at the end.
    const SessionVantRequestMessage request(
        1, MakeShared<SocialAuthenticateRequest>(MakeShared<SocialAuthenticationClaimZelvaroId>("t")));
    EXPECT_EQ(HexOf<VantMessage>(request),
              "0edc01"
              "02ac0202"
              "0eae0202"
              "0e0210"
              "0c0200"
              "0c040274"
              "111111");

    // Members that are not set are written as null rather than left out. The members keep their
    // own tags, so a gap between tags stays visible: 02 and 04 are followed by 08.
    SessionProtocol::SessionResourceCorrection correction;
    correction.LanguageUpdate = {{LanguageId::FromString("en"), ContentHash::None}};
    EXPECT_EQ(HexOf(correction),
              "10"
              "0f0200"
              "0f0402"
              "0c0204656e"
              "100403020011"
              "11"
              "0f0800"
              "11");
}

TEST(MessageCatalogue, TheClientsOpeningMessagesRefuseToGoWithoutVersionsOrTimeZone) {
    const auto hello = [](Nullable<VantVersionRange> versions) {
        return Handshake::ClientHello("1.0", "7", versions, 0, "c", VantTime(), 0, 0, 0, ClientPlatform::Android, 1);
    };
    // The valid call comes first and has the same other arguments, which shows that the missing
    // range alone makes the next one throw.
    EXPECT_EQ(hello(VantVersionRange(3, 5)).SupportedLogicVersions->MaxVersion, 5);
    EXPECT_THAT([&] { hello(nullptr); }, ThrowsMessage<ArgumentNullException>(HasSubstr("supportedLogicVersions")));

    const auto request = [](Nullable<PlayerTimeZoneInfo> timeZone) {
        return SessionProtocol::SessionStartRequest(1, "phone", timeZone, {}, false, nullptr, {},
                                                    ClientAppPauseStatus::Running);
    };
    EXPECT_EQ(request(PlayerTimeZoneInfo{VantDuration::FromHours(2)}).TimeZoneInfo->CurrentUtcOffset,
              VantDuration::FromHours(2));
    EXPECT_THAT([&] { request(nullptr); }, ThrowsMessage<ArgumentNullException>(HasSubstr("timeZoneInfo")));
}

TEST(MessageCatalogue, SocialAuthenticationPayloadsHaveTheirBytes) {
    const SocialAuthenticateResult result(AuthenticationPlatform::ZelvaroId, "u", true);
    EXPECT_EQ(HexOf<VantResponse>(result),
              "0e04"
              "020214"
              "0c040275"
              "020601"
              "1008"
              "0d0201"
              "020400"
              "11"
              "11");

    // Has the highest bit set, so it does not fit a signed 64-bit integer. As a variable-length
    // number it takes ten bytes: 85 holds the low seven bits, which are 5, plus the continuation
    // bit, eight times 80 follow, and the final 01 is bit 63.
    const uint64_t lateTimestamp = (uint64_t{1} << 63) + 5;
    const SocialAuthenticationClaimGameCenter claim("u", "k", lateTimestamp, "s", "a", "b");
    EXPECT_EQ(HexOf<SocialAuthenticationClaimBase>(claim),
              "0e06"
              "0c020275"
              "0c04026b"
              "020685808080808080808001"
              "0c080273"
              "0c0a0261"
              "0c0c0262"
              "11");
    // Matching bytes do not prove that reading keeps the value unsigned, so the claim is read back
    // as well.
    const auto read = VantSerialization::DeserializeTagged<SocialAuthenticationClaimBase>(
        VantSerialization::SerializeTagged<SocialAuthenticationClaimBase>(claim,
                                                                          VantSerializationFlags::SendOverNetwork));
    EXPECT_EQ(Cast<SocialAuthenticationClaimGameCenter>(*read).Timestamp, lateTimestamp);
    EXPECT_EQ(SocialAuthenticationClaimGameCenter2020().Platform(), AuthenticationPlatform::GameCenter2020);
}

TEST(MessageCatalogue, ATerminationHasAKnownReasonOrNone) {
    // The three inputs differ only in the reason: one that is known, none at all, and one with 16
    // in the place of 10. An unknown reason is an error while reading and does not turn into an
    // empty one.
    EXPECT_TRUE(Cast<SessionForceTerminateMessage>(*FromHex("0ed2010e02101111"))
                    .Reason.As<SessionForceTerminateReason::PlayerBanned>());
    EXPECT_FALSE(Cast<SessionForceTerminateMessage>(*FromHex("0ed2010e020011")).Reason);
    EXPECT_THROW(FromHex("0ed2010e02161111"), VantSerializationException);
}

TEST(MessageCatalogue, CombinedCorrectionsPreferTheFirst) {
    using Correction = SessionProtocol::SessionResourceCorrection;
    // Both corrections share this version, so only the suffix can tell which of them an update
    // came from.
    const ContentHash version = ContentHash::ComputeFromBytes(std::vector<uint8_t>{1});
    const Correction first{.PlayerConfigUpdate = Correction::ConfigArchiveUpdateInfo(version, "first")};
    const Correction second{.PlayerConfigUpdate = Correction::ConfigArchiveUpdateInfo(version, "second"),
                            .PlayerConfigPatchesUpdate = Correction::PlayerConfigPatchesUpdateInfo{version}};

    // The choice is made member by member: the config update is in both and comes from the first,
    // the patches are only in the second and come from there, and the language is in neither and
    // stays empty.
    const Correction combined = Correction::Combine(first, second);

    EXPECT_EQ(*combined.PlayerConfigUpdate->UrlSuffix, "first");
    EXPECT_EQ(combined.PlayerConfigPatchesUpdate->PatchesVersion, version);
    EXPECT_FALSE(combined.LanguageUpdate.HasValue());
    EXPECT_THROW(Correction::ConfigArchiveUpdateInfo(ContentHash::None, ""), ArgumentException);
}

TEST(MessageCatalogue, NoTokenIsPrinted) {
    const std::string token = "s3cret";
    const auto login = MakeShared<Handshake::DeviceLoginRequest>();
    login->AuthToken = token;
    const auto started = MakeShared<SessionProtocol::SessionStartSuccess>();
    started->GamePayload = MakeShared<SessionStartInfo>(token);
    std::vector<MessagePtr> messages = {
        login, started,
        MakeShared<Handshake::LoginResponse>(EntityId::None, "", token, Handshake::ConnectionOptions())};

    // Claims that take several secrets get the token in each of them, so one that is printed
    // cannot hide behind another that is not. A new kind of claim has to be added here to be
    // covered.
    const Shared<const SocialAuthenticationClaimBase> claims[] = {
        MakeShared<SocialAuthenticationClaimDevelopment>("user", token),
        MakeShared<SocialAuthenticationClaimGooglePlay>("user", token),
        MakeShared<SocialAuthenticationClaimGameCenter>("user", token, 1, token, token, token),
        MakeShared<SocialAuthenticationClaimGoogleSignIn>("user", token),
        MakeShared<SocialAuthenticationClaimSignInWithApple>("user", token),
        MakeShared<SocialAuthenticationClaimFacebookLogin>("user", token),
        MakeShared<SocialAuthenticationClaimGameCenter2020>("user", token, token, 1, token, token, token),
        MakeShared<SocialAuthenticationClaimZelvaroId>(token),
    };
    for (const auto& claim : claims) {
        // Claims are not messages themselves, so each is wrapped in a request, which also checks
        // that printing the outer message does not reveal the inner one.
        messages.push_back(MakeShared<SessionVantRequestMessage>(1, MakeShared<SocialAuthenticateRequest>(claim)));
    }

    for (const MessagePtr& message : messages) {
        // This is "s3cret" in ASCII, as hexadecimal. Finding it in the bytes proves that the token
        // really is in the message; without that, the next check would pass for a message that had
        // lost it.
        EXPECT_THAT(HexOf(*message), HasSubstr("733363726574"));
        // Asking for "Id=" makes sure that members were printed at all, as an empty text would not
        // contain the token either.
        EXPECT_THAT(PrettyPrinter::Compact(*message), testing::AllOf(HasSubstr("Id="), testing::Not(HasSubstr(token))));
    }
}

} // namespace
} // namespace Vantor
