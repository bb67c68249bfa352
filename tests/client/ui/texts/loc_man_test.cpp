#include "client/ui/texts/loc_man.h"

#include "engine/platform/device.h"
#include "logic/board/item_type.h"
#include "logic/player/story/dialog_enums.h"
#include "tests/support/client/view_test.h"

namespace Client {
namespace {

using namespace GameLogic;

class LocManTest : public ViewTest {
protected:
    static void UseTexts(std::initializer_list<std::pair<std::string_view, std::string>> texts) {
        const auto language = MakeShared<LocalizationLanguage>();
        for (const auto& [key, text] : texts) language->Translations.Add(TranslationId::FromString(key), text);
        LocMan::UseLanguage(language);
    }
};

TEST_F(LocManTest, WhatIsMissingShowsItsKeyExceptForSpeakersAndQuantities) {
    UseTexts({});
    EXPECT_EQ(LocMan::Get("Free"), "Free");
    EXPECT_EQ(LocMan::GetItemName(ItemType::Bottle_03), "Item_Bottle3");
    EXPECT_EQ(LocMan::Get(DialogCharacterType::Grandma), "");
    EXPECT_EQ(LocMan::GetQuantity("Packs", 3), "3");
    EXPECT_THROW(LocMan::GetItemName(ItemType::None), ArgumentException);

    EXPECT_EQ(LocMan::Get(""), "");
    EXPECT_TRUE(TakeError("Following id is not valid: "));
}

TEST_F(LocManTest, AFaultyTranslationIsShownUnformatted) {
    UseTexts({{"Good", "{1} of {0}"}, {"Bad", "{1}"}});
    EXPECT_EQ(LocMan::GetFormatted("Good", 1, "two"), "two of 1");
    EXPECT_EQ(LocMan::GetFormatted("Bad", 1), "{1}");
}

TEST_F(LocManTest, AnExhaustedProducerHasItsOwnDescriptionIfThereIsOne) {
    UseTexts({{"Item_Bottle1_Description", "tap"},
              {"Item_Bottle1_Description_Cooldown", "wait"},
              {"Item_Bottle2_Description", "plain"}});
    EXPECT_EQ(LocMan::GetDescriptionForActivable(ItemType::Bottle_01, 1, true), "tap");
    EXPECT_EQ(LocMan::GetDescriptionForActivable(ItemType::Bottle_01, 1, false), "wait");
    EXPECT_EQ(LocMan::GetDescriptionForActivable(ItemType::Bottle_02, 2, false), "plain");
}

TEST_F(LocManTest, ADurationShowsItsTwoLargestUnits) {
    const std::pair<int, std::string> cases[] = {
        {86'400, "1d"},  {90'000, "1d 1h"}, {3600, "1h"}, {5400, "1h 30m"}, {630, "10m"},
        {599, "9m 59s"}, {120, "2m"},       {59, "59s"},  {0, "0s"},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(LocMan::GetFormattedDeltaTime(VantDuration::FromSeconds(seconds)), text);
}

TEST_F(LocManTest, AnUnknownDeviceLanguageStartsInEnglish) {
    Engine::Device::Current().Language = QLocale::Korean;
    EXPECT_EQ(LocMan::DetectLanguage(), LocalizationLanguageKelvane::Korean);
    Engine::Device::Current().Language = QLocale::Polish;
    EXPECT_EQ(LocMan::DetectLanguage(), LocalizationLanguageKelvane::English);
}

} // namespace
} // namespace Client
