// Config archives and stored players hold these bytes, and the server reads them with its own code: a difference here
// is a change of format.
#include <gmock/gmock.h>

#include "logic/config/game_feature_setting.h"
#include "logic/config/social_authentication.h"
#include "logic/player/analytics_context.h"
#include "logic/player/decorations/map_character_event.h"
#include "logic/player/game_settings.h"
#include "logic/player/hotspots/hotspot_definition.h"
#include "logic/player/hotspots/hotspot_id.h"
#include "logic/player/progress/player_level_data.h"
#include "logic/player/rewards/rewards.h"
#include "sdk/core/text/byte_text.h"
#include "sdk/serialization/vant_serialization.h"
#include "tests/support/logic/logic_fixture.h"

namespace GameLogic {
namespace {

using StoredRowsTest = LogicTest;

// One expected serialization. Row only names the case in a failure message, and Expected is hex
// text whose spaces separate the members for the reader and are removed before comparing.
struct StoredForm {
    const char* Row;
    std::vector<uint8_t> Bytes;
    std::string Expected;
};

// Serializes at once with the Persisted flag, so the form holds finished bytes and does not refer
// to the value afterwards. The row name is kept as a bare pointer, so it must outlive the form, as
// a string literal does.
template <class T>
StoredForm Of(const char* row, const T& value, std::string expected) {
    return {row, VantSerialization::SerializeTagged(value, VantSerializationFlags::Persisted), std::move(expected)};
}

TEST_F(StoredRowsTest, KeepTheirBytes) {
    const MapCharacterEventDefinition emptyAppearance;

    PlayerLevelData secondLevel;
    secondLevel.Level = 2;
    // Integers are stored doubled, in groups of seven bits with the low group first: 100 becomes
    // 200 and is written c8 01, while the level 2 is simply 04.
    secondLevel.NextLevelExperience = 100;

    HotspotDefinition gate;
    gate.OpensAfterCompletion = std::vector{HotspotId{400}, HotspotId{401}};

    SocialAuthenticationConfig facebook;
    facebook.AuthenticationPlatform = AuthenticationPlatform::FacebookLogin;
    facebook.IsEnabled = true;

    GameFeatureSetting shop;
    // Emplace makes the list present but empty, which is the case the element type check at the
    // end needs.
    shop.PreviewRequirements.Emplace();

    // The two reward classes share one list, so each element must carry its own class ahead of its
    // members. The closing nullptr checks that a null element keeps its place as a single 00
    // instead of being dropped, and the list still counts three elements.
    const RewardList coinsThenGems = {MakeShared<RewardCoins>(7, CurrencySource::ShopPurchase),
                                      MakeShared<RewardDiamonds>(1, CurrencySource::ShopPurchase), nullptr};

    const StoredForm forms[] = {
        // A null key, then tags 2 to 9 at zero.
        Of("MapCharacterEventDefinition", emptyAppearance,
           "0f02 0c0201 020400 020600 020800 020a00 020c00 020e00 021000 021200 11"),
        Of("AnalyticsContext", AnalyticsContext(), "0f02 0c0201 0c0401 11"),
        Of("PlayerLevelData", secondLevel, "0f02 020204 0204c801 120601 11"),
        Of("SocialAuthenticationConfig", facebook, "0f02 02020c 020401 11"),
        Of("GameSettings", GameSettings(), "0f02 020201 020401 020600 120800 02 11"),
        Of("rewards", coinsThenGems, "1206 0e 02 02020e 02c8010e 11 06 020202 02c8010e 11 00"),
    };
    for (const StoredForm& form : forms) {
        // A copy is needed because the forms are const and the spaces are erased in place.
        std::string expected = form.Expected;
        std::erase(expected, ' ');
        EXPECT_EQ(ToHexString(form.Bytes), expected) << form.Row;
    }

    // Inside a longer row, the lists keep their element type even when empty, and hotspots are plain numbers.
    const auto hotspotBytes = ToHexString(VantSerialization::SerializeTagged(gate, VantSerializationFlags::Persisted));
    // Both ids appear in the order they were added: 400 doubled is 800, written a0 06, and 401
    // gives a2 06. Only this part of the row is compared, so other members of the definition may
    // change without touching this check.
    EXPECT_THAT(hotspotBytes, testing::HasSubstr("120e0402a006a206"));
    const auto shopBytes = ToHexString(VantSerialization::SerializeTagged(shop, VantSerializationFlags::Persisted));
    EXPECT_THAT(shopBytes, testing::HasSubstr("120a000e"));
}

// Reading starts from a default object and overwrites just the members found in the bytes. This is
// what lets a stored player load after a member has been added, so changing a default also changes
// what such players read.
TEST_F(StoredRowsTest, AbsentMembersKeepTheirDefaults) {
    // Only the blacklist is stored: sound and music stay on, notifications off.
    const auto settings =
        VantSerialization::DeserializeTagged<GameSettings>(ParseHexString("0f02"
                                                                          "12080002"
                                                                          "11"));
    EXPECT_TRUE(settings.GetSoundEffectsOn());
    EXPECT_TRUE(settings.GetMusicOn());
    EXPECT_FALSE(settings.GetMasterNotificationsOn());

    // Only the key and the priority, and an unknown tag 10 passed over.
    const auto appearance =
        VantSerialization::DeserializeTagged<MapCharacterEventDefinition>(ParseHexString("0f02"
                                                                                         "0c02"
                                                                                         "0857617665"
                                                                                         "0210"
                                                                                         "0e"
                                                                                         "02140b"
                                                                                         "11"));
    // The key is stored as its length, four doubled to 08, and then the letters of "Wave". The
    // priority 7 is stored as 0e by the same doubling.
    EXPECT_EQ(appearance->ConfigKey, MapCharacterEventId::FromString("Wave"));
    EXPECT_EQ(appearance->Priority, 7);
    EXPECT_EQ(appearance->OpensAtHotspot, HotspotId::None);
}

} // namespace
} // namespace GameLogic
