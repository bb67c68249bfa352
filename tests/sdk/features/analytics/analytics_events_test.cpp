#include <gmock/gmock.h>

#include "sdk/config/experiments/player_experiments_state.h"
#include "sdk/features/analytics/account_events.h"
#include "sdk/features/analytics/analytics_event_registry.h"
#include "sdk/features/analytics/client_events.h"
#include "sdk/features/analytics/player_event_log.h"
#include "sdk/features/analytics/purchase_events.h"
#include "sdk/model/model_types.h"
#include "sdk/serialization/io/io_buffer.h"
#include "sdk/serialization/io/io_writer.h"
#include "sdk/serialization/table.h"
#include "sdk/serialization/type_registry.h"
#include "sdk/serialization/vant_serialization.h"
#include "tests/support/sdk/test_types.h"

namespace Vantor {
namespace {

using namespace testing;
using namespace VantSerialization;

VANT_USE_TYPES(RegisterModelTypes);

struct UndeclaredEvent final : ClientEventBase {};
VANT_CLASS(UndeclaredEvent, "Tests", Base(ClientEventBase), TypeCode(1));

struct UncategorizedEvent final : AnalyticsEventBase {};
VANT_CLASS(UncategorizedEvent, "Tests", Base(AnalyticsEventBase), TypeCode(1), Attribute(AnalyticsEventAttribute{}));

template <class TEvent>
void BuildRegistryOf() {
    TypeList types;
    types.Add<TEvent>();
    const AnalyticsEventRegistry registry{VantSerializerTypeRegistry(types)};
}

TEST(AnalyticsEventRegistryTest, DescribesEachEventFromItsTable) {
    EXPECT_THROW(AnalyticsEventRegistry::Instance(), InvalidOperationException);
    AnalyticsEventRegistry::Initialize();
    EXPECT_THROW(AnalyticsEventRegistry::Initialize(), InvalidOperationException);
    const AnalyticsEventRegistry& events = AnalyticsEventRegistry::Instance();

    const AnalyticsEventSpec& purchased = events.EventSpecsByTypeCode[1008];
    EXPECT_THAT(std::tie(purchased.EventType, purchased.DisplayName, purchased.CategoryName, purchased.SchemaVersion),
                FieldsAre("PlayerEventInAppPurchased", "In App Purchased", "Player", 2));
    const AnalyticsEventSpec& failure = events.GetEventSpec(TypeOf<ClientEventConnectionFailure>());
    EXPECT_THAT(std::tie(failure.TypeCode, failure.CategoryName), FieldsAre(1902, "Client"));
    EXPECT_THAT(events.EventSpecsByTypeCode[1000].Parameters, ElementsAre("Source", "OldName", "NewName"));
    EXPECT_THROW(events.GetEventSpec(TypeOf<PlayerEventBase>()), ArgumentException);
}

TEST(AnalyticsEventRegistryTest, RefusesAnEventThatLacksADeclaration) {
    EXPECT_THAT(BuildRegistryOf<UndeclaredEvent>,
                ThrowsMessage<InvalidOperationException>(
                    StrEq("UndeclaredEvent does not have the required [AnalyticsEvent] attribute")));
    EXPECT_THAT(BuildRegistryOf<UncategorizedEvent>,
                ThrowsMessage<InvalidOperationException>(HasSubstr("[AnalyticsEventCategory]")));
}

TEST(SdkEventsTest, DescribeThemselves) {
    using Validation = PlayerEventInAppValidationComplete;
    using Assignment = PlayerEventExperimentAssignment;
    using Conflict = PlayerEventSocialAuthConflictResolved;
    const InAppProductId gems = InAppProductId::FromString("Gems");
    const auto validation = [&](Validation::ValidationResult result) {
        return Validation(result, gems, InAppPurchasePlatform::Apple, "t", "o", "store.gems", {}, "bag", nullptr);
    };
    const auto describe = [](const EntityEventBase& event) { return event.EventDescriptionErrorWrapper(); };

    EXPECT_EQ(describe(validation(Validation::ValidationResult::MissingContent)),
              "MISSING DYNAMIC CONTENT for bag (Gems:Apple:store.gems:)");
    EXPECT_EQ(describe(validation(Validation::ValidationResult(9))), "Failed to get description string: invalid state");
    EXPECT_EQ(describe(Assignment(Assignment::ChangeSource::Admin, PlayerExperimentId::FromString("Prices"), nullptr,
                                  "a", "b")),
              "Admin assigned into Prices Experiment control group.");
    EXPECT_EQ(describe(PlayerEventClientConnected({}, "d", "m", 4, nullptr, nullptr, "1.2.3", 1, nullptr)),
              "Client version 4 connection from unknown location.");
    EXPECT_EQ(describe(Conflict(Conflict::ResolutionOperation::SocialMigrationSource, nullptr,
                                AuthenticationKey{AuthenticationPlatform::GameCenter, "g"}, EntityId::None)),
              "Social login removed.\nLogin account GameCenter/g migrated from this player onto None.");
    EXPECT_EQ(describe(PlayerEventInAppPurchased()), ": null ()");
    EXPECT_EQ(describe(PlayerEventDeserializationFailureSubstitute()), "Failure info not initialized.");
}

TEST(SdkEventsTest, RefuseArgumentsThatContradictEachOther) {
    using Revoked = PlayerEventFacebookAuthenticationRevoked;
    EXPECT_THROW(Revoked(Revoked::RevocationSource::DataDeletionRequest, nullptr), ArgumentNullException);
    EXPECT_THROW(Revoked(Revoked::RevocationSource::DeauthorizationRequest, "code"), ArgumentException);
    EXPECT_THROW(PlayerEventPendingStaticPurchaseContextAssigned(nullptr, "d", "a", nullptr), ArgumentNullException);
}

TEST(SdkEventsTest, AClientEventIsNoPlayerEvent) {
    const Bytes bytes = SerializeTagged<AnalyticsEventBase>(ClientEventConnectionFailure(), Flags::IncludeAll);
    EXPECT_NE(DeserializeTagged<AnalyticsEventBase>(bytes), nullptr);
    EXPECT_THAT([&] { DeserializeTagged<PlayerEventBase>(bytes); },
                ThrowsMessage<VantSerializationException>(HasSubstr("Unknown derived type of PlayerEventBase: 1902;")));
}

TEST(SdkEventsTest, HaveTheBytesThatTheServerWrites) {
    EXPECT_THAT(SerializeTagged<PlayerEventBase>(PlayerEventDeleted(), Flags::IncludeAll),
                ElementsAre(0x0E, 0xE4, 0x0F, 0x11)); // code 1010, no members
    EXPECT_THAT(SerializeTagged(PlayerEventDeleted(), Flags::IncludeAll), ElementsAre(0x0F, 0x02, 0x11));
    EXPECT_THAT(SerializeTagged(PlayerEventClientDisconnected({5}), Flags::ComputeChecksum),
                ElementsAre(0x0F, 0x02, 0x10, 0x06, 0x02, 0x02, 0x05, 0x11, 0x11)); // only tag 3, in every target
    EXPECT_THAT(SerializeTagged(Shared<const PlayerEventBase>(), Flags::IncludeAll), ElementsAre(0x0E, 0x00));
    EXPECT_THAT(SerializeTagged(Owned<AnalyticsEventBase>(), Flags::IncludeAll), ElementsAre(0x0E, 0x00));
}

/// Writes a class by hand, for bytes that no table would produce.
class HandWrittenObject {
public:
    HandWrittenObject() { _writer.WriteBytes(Bytes{static_cast<uint8_t>(WireDataType::NullableStruct), 2}); }

    IOWriter& Member(int32_t tag, WireDataType wireType) {
        _writer.WriteByte(static_cast<uint8_t>(wireType));
        _writer.WriteVarInt(tag);
        return _writer;
    }
    void EndStruct() { _writer.WriteByte(static_cast<uint8_t>(WireDataType::EndStruct)); }

    Bytes Finish() {
        EndStruct();
        _writer.Dispose();
        return _buffer.ToArray();
    }

private:
    FlatIOBuffer _buffer;
    IOWriter _writer{_buffer};
};

EntityEventDeserializationFailureInfo FailureOfEntry(HandWrittenObject& entry) {
    entry.Member(100, WireDataType::VarInt).WriteVarInt(77);
    const auto read = DeserializeTagged<PlayerEventLogEntry>(entry.Finish());
    EXPECT_EQ(read->SequentialId, 77) << "the members after the payload are still read";

    // Once stored again, the substitute is an event like any other.
    const auto stored = CloneTagged(*read, Flags::Persisted);
    return *Cast<PlayerEventDeserializationFailureSubstitute>(*stored->Payload).FailureInfo;
}

TEST(PlayerEventLogTest, AnUnknownEventBecomesASubstituteWithItsFirstBytes) {
    HandWrittenObject entry;
    entry.Member(2, WireDataType::AbstractStruct).WriteVarInt(1004);
    entry.Member(1, WireDataType::Bytes).WriteByteString(Bytes(19992));
    entry.EndStruct();

    const auto failure = FailureOfEntry(entry);
    EXPECT_EQ(failure.UnknownEventTypeCode, 1004);
    EXPECT_EQ(failure.EventPayloadBytesLength, 20000);
    EXPECT_THAT(*failure.EventPayloadBytesTruncated, SizeIs(10240));
    EXPECT_THAT(failure.DescriptionForEvent(), StartsWith("VantUnknownDerivedTypeDeserializationException occurred"));
}

TEST(PlayerEventLogTest, APayloadOfAnotherWireTypeBecomesASubstituteThatNamesIt) {
    HandWrittenObject entry;
    entry.Member(2, WireDataType::String).WriteString("hi");

    const auto failure = FailureOfEntry(entry);
    EXPECT_EQ(failure.UnexpectedWireDataTypeValue, 12);
    EXPECT_EQ(failure.UnexpectedWireDataTypeName, "String");
    EXPECT_THAT(*failure.EventPayloadBytesTruncated, ElementsAre(4, 'h', 'i'));
}

template <class Base, class Derived>
void ExpectToTravelOnlyAsItself(const std::string& baseName, const std::string& derivedName) {
    SCOPED_TRACE(baseName);
    EXPECT_THAT([] { SerializeTagged<Base>(Derived(), Flags::IncludeAll); },
                ThrowsMessage<VantSerializationException>(
                    StrEq("Unknown derived type of " + baseName + ": " + derivedName +
                          ". The derived type must have the [VantSerializableDerived] attribute.")));
    EXPECT_EQ(DeserializeTagged<Base>(Bytes{static_cast<uint8_t>(WireDataType::AbstractStruct), 0}), nullptr);
}

TEST(PlayerEventLogTest, TheLogAndItsEntriesTravelOnlyAsTheirOwnTypes) {
    using Entry = EntityEventLogEntry<PlayerEventBase, PlayerEventDeserializationFailureSubstitute>;
    using Log = EntityEventLog<PlayerEventBase, PlayerEventDeserializationFailureSubstitute, PlayerEventLogEntry>;
    ExpectToTravelOnlyAsItself<VantEventLogEntry, PlayerEventLogEntry>("VantEventLogEntry", "PlayerEventLogEntry");
    ExpectToTravelOnlyAsItself<Entry, PlayerEventLogEntry>(
        "EntityEventLogEntry<PlayerEventBase,PlayerEventDeserializationFailureSubstitute>", "PlayerEventLogEntry");
    ExpectToTravelOnlyAsItself<VantEventLog<PlayerEventLogEntry>, PlayerEventLog>("VantEventLog<PlayerEventLogEntry>",
                                                                                  "PlayerEventLog");
    ExpectToTravelOnlyAsItself<Log, PlayerEventLog>(
        "EntityEventLog<PlayerEventBase,PlayerEventDeserializationFailureSubstitute,PlayerEventLogEntry>",
        "PlayerEventLog");
}

TEST(PlayerEventLogTest, TheBasesMembersKeepTheirTags) {
    PlayerEventLog log;
    log.RunningEntryId = 3;
    log.PendingSegments.emplace_back().Entries.emplace_back(VantEventLogEntry::BaseParams{.SequentialId = 2},
                                                            VantTime(), 1, MakeShared<PlayerEventDeleted>());
    const auto read = CloneTagged(log, Flags::IncludeAll);
    EXPECT_EQ(read->RunningEntryId, 3);
    ASSERT_THAT(read->PendingSegments, SizeIs(1));
    const PlayerEventLogEntry& entry = read->PendingSegments[0].Entries.at(0);
    EXPECT_EQ(entry.SequentialId, 2);
    EXPECT_EQ(entry.PayloadSchemaVersion, 1);
    EXPECT_NE(dynamic_cast<const PlayerEventDeleted*>(entry.Payload.Get()), nullptr);
    EXPECT_EQ(VantDescribeType(TypeTag<PlayerEventLog::PendingSegment>()).Name, "VantEventLog.PendingSegment");
}

TEST(PlayerEventLogTest, LegacySegmentListsAreMigratedWhenRead) {
    const auto oldestAfterReading = [](const std::vector<int32_t>& segmentIds) {
        HandWrittenObject log;
        log.Member(103, WireDataType::VarInt).WriteVarInt(9);
        IOWriter& writer = log.Member(104, WireDataType::ValueCollection);
        writer.WriteVarInt(static_cast<int32_t>(segmentIds.size()));
        writer.WriteByte(static_cast<uint8_t>(WireDataType::Struct));
        for (int32_t id : segmentIds) {
            log.Member(1, WireDataType::VarInt).WriteVarInt(id);
            log.EndStruct();
        }

        const auto read = DeserializeTagged<PlayerEventLog>(log.Finish());
        const int32_t oldest = read->OldestAvailableSegmentId;
        EXPECT_EQ(read->NumAvailablePersistedSegments(), 9 - oldest);
        read->ForgetAllPersistedSegments();
        EXPECT_EQ(CloneTagged(*read, Flags::Persisted)->OldestAvailableSegmentId, 9) << "the migration runs only once";
        return oldest;
    };

    EXPECT_EQ(oldestAfterReading({7, 8}), 7);
    EXPECT_EQ(oldestAfterReading({}), 9);
}

} // namespace
} // namespace Vantor
