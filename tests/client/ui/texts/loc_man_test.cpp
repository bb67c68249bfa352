/*
 * Checks how LocMan turns keys, item types and durations into text, and what it shows when a text
 * is missing or faulty. The view tests install a small hand-made language first, so each lookup
 * depends only on the texts listed there; the in-game test runs the same duration code on the
 * game's own texts. The chosen language is shared by the static calls of LocMan, so it has to be
 * set before the expectations that read it. Durations are checked in a short form and in words,
 * which must agree on the units they name.
 */
#include "client/ui/texts/loc_man.h"

#include "engine/platform/device.h"
#include "logic/board/item_type.h"
#include "logic/player/story/dialog_enums.h"
#include "tests/support/client/builtin_languages.h"
#include "tests/support/client/game_test.h"
#include "tests/support/client/view_test.h"

namespace Client {
namespace {

using namespace GameLogic;

class LocManTest : public ViewTest {
protected:
    // Replaces the current language with a new one that holds just these texts, so any key left
    // out counts as missing. No LanguageId is set, which matters to the plural rules tested below.
    static void UseTexts(std::initializer_list<std::pair<std::string_view, std::string>> texts) {
        const auto language = MakeShared<LocalizationLanguage>();
        for (const auto& [key, text] : texts) language->Translations.Add(TranslationId::FromString(key), text);
        LocMan::UseLanguage(language);
    }
};

TEST_F(LocManTest, WhatIsMissingShowsItsKeyExceptForSpeakersAndQuantities) {
    UseTexts({});
    EXPECT_EQ(LocMan::Get("Free"), "Free");
    // The key is built from the item type, not copied from its enumerator: Bottle_03 gives
    // Item_Bottle3, without the underscore and the leading zero.
    EXPECT_EQ(LocMan::GetItemName(ItemType::Bottle_03), "Item_Bottle3");
    EXPECT_EQ(LocMan::Get(DialogCharacterType::Grandma), "");
    EXPECT_EQ(LocMan::GetQuantity("Packs", 3), "3");
    EXPECT_THROW(LocMan::GetItemName(ItemType::None), ArgumentException);

    // An empty key gives empty text and also reports an error, which has to be taken here as part
    // of the expected result.
    EXPECT_EQ(LocMan::Get(""), "");
    EXPECT_TRUE(TakeError("Following id is not valid: "));
}

TEST_F(LocManTest, AFaultyTranslationIsShownUnformatted) {
    // Good uses its arguments in reverse order, which is valid. Bad asks for argument 1 when only
    // argument 0 is passed, so its raw text comes back instead of an exception.
    UseTexts({{"Good", "{1} of {0}"}, {"Bad", "{1}"}});
    EXPECT_EQ(LocMan::GetFormatted("Good", 1, "two"), "two of 1");
    EXPECT_EQ(LocMan::GetFormatted("Bad", 1), "{1}");
}

TEST_F(LocManTest, AnExhaustedProducerHasItsOwnDescriptionIfThereIsOne) {
    UseTexts({{"Item_Bottle1_Description", "tap"},
              {"Item_Bottle1_Description_Cooldown", "wait"},
              {"Item_Bottle2_Description", "plain"}});
    EXPECT_EQ(LocMan::GetDescriptionForActivable(ItemType::Bottle_01, 1, true), "tap");
    // With false as the last argument the _Cooldown text is preferred. Bottle2 has none, so the
    // next call falls back to its plain description.
    EXPECT_EQ(LocMan::GetDescriptionForActivable(ItemType::Bottle_01, 1, false), "wait");
    EXPECT_EQ(LocMan::GetDescriptionForActivable(ItemType::Bottle_02, 2, false), "plain");
}

TEST_F(LocManTest, ADurationShowsItsTwoLargestUnits) {
    // A second unit that is 0 is dropped: 120 seconds is 2m, not 2m 0s. From ten minutes on the
    // seconds go as well, so 630 seconds, which is 10m 30s, shows 10m, while 599 still shows 9m
    // 59s.
    const std::pair<int, std::string> cases[] = {
        {86'400, "1d"},  {90'000, "1d 1h"}, {3600, "1h"}, {5400, "1h 30m"}, {630, "10m"},
        {599, "9m 59s"}, {120, "2m"},       {59, "59s"},  {0, "0s"},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(LocMan::GetFormattedDeltaTime(VantDuration::FromSeconds(seconds)), text);
}

// The room that a countdown keeps is that of its range's widest time: every part that the range has, whether or not
// the text drops it at 0, each figure a 4 and the smaller number at two figures.
TEST_F(LocManTest, TheWidestTimeOfARangeWritesEveryPartOfItAtItsWidest) {
    // The larger number keeps its count of figures: 9h becomes 4h, but 18h becomes 44h. A part
    // dropped at 0 returns, so 5m gives 4m 44s, whereas 10m gives 44m because that range shows no
    // seconds.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"18h 1m", "44h 44m"}, {"18h", "44h 44m"},   {"9h 5m", "4h 44m"}, {"2d", "4d 44h"}, {"12d 3h", "44d 44h"},
        {"5m", "4m 44s"},      {"5m 30s", "4m 44s"}, {"10m", "44m"},      {"59s", "44s"},   {"Ends 3h", "Ends 4h"},
    };
    for (const auto& [time, widest] : cases) EXPECT_EQ(LocMan::GetWidestDeltaTimeOfRange(time), widest) << time;
}

TEST_F(LocManTest, ADurationInWordsTakesTheFormThatItsCountNeedsInTheLanguage) {
    const auto russian = MakeShared<LocalizationLanguage>();
    russian->LanguageId = LanguageId::FromString("ru");
    for (const auto& [key, text] :
         std::vector<std::pair<std::string, std::string>>{{"Duration_Days_One", "{0} день"},
                                                          {"Duration_Days_Few", "{0} дня"},
                                                          {"Duration_Days_Many", "{0} дней"},
                                                          {"Duration_Hours_One", "{0} час"},
                                                          {"Duration_Minutes_Many", "{0} минут"},
                                                          {"Duration_Seconds_Many", "{0} секунд"}}) {
        russian->Translations.Add(TranslationId::FromString(key), text);
    }
    LocMan::UseLanguage(russian);
    // Russian picks the form by the last digits, not by size: 1 and 21 take One, 2, 4 and 22 take
    // Few, while 5, 11, 12 and 111 take Many.
    for (const auto& [days, text] : std::vector<std::pair<int64_t, std::string>>{{1, "1 день"},
                                                                                 {2, "2 дня"},
                                                                                 {4, "4 дня"},
                                                                                 {5, "5 дней"},
                                                                                 {11, "11 дней"},
                                                                                 {12, "12 дней"},
                                                                                 {21, "21 день"},
                                                                                 {22, "22 дня"},
                                                                                 {111, "111 дней"}}) {
        // The extra 59 minutes must not show. The unit after days is hours, which is 0 here, and a
        // smaller unit does not move up into its place.
        EXPECT_EQ(LocMan::GetDurationInWords(VantDuration::FromDays(days) + VantDuration::FromMinutes(59)), text);
    }
    // 3659 seconds is 1 hour, 0 minutes and 59 seconds, so only the hour is named.
    EXPECT_EQ(LocMan::GetDurationInWords(VantDuration::FromSeconds(3659)), "1 час");
    EXPECT_EQ(LocMan::GetDurationInWords(VantDuration::FromSeconds(59)), "59 секунд");
    EXPECT_EQ(LocMan::CurrentLocale().language(), QLocale::Russian);

    // Without a LanguageId just the count 1 takes One here: 21 takes Many, unlike in Russian
    // above.
    UseTexts({{"Duration_Days_One", "{0} day"}, {"Duration_Days_Many", "{0} days"}});
    EXPECT_EQ(LocMan::GetDurationInWords(VantDuration::FromDays(1)), "1 day");
    EXPECT_EQ(LocMan::GetDurationInWords(VantDuration::FromDays(2)), "2 days");
    EXPECT_EQ(LocMan::GetDurationInWords(VantDuration::FromDays(21)), "21 days");
}

// A sentence names the same two units, cut the same way, as the short form: a week just begun and a week less a
// minute must not both read as whole days.
TEST_F(LocManTest, ADurationInWordsNamesTheTwoLargestUnitsOfTheShortForm) {
    UseTexts({{"Duration_Days_One", "{0} day"},
              {"Duration_Days_Many", "{0} days"},
              {"Duration_Hours_One", "{0} hour"},
              {"Duration_Hours_Many", "{0} hours"},
              {"Duration_Minutes_One", "{0} minute"},
              {"Duration_Minutes_Many", "{0} minutes"},
              {"Duration_Seconds_Many", "{0} seconds"},
              {"Duration_Two_Param01", "{0} {1}"}});
    // Duration_Two_Param01 joins the two parts, and each part picks its form by its own count, as
    // in 1 day 1 hour. A week less a minute is 6 days, 23 hours and 59 minutes, cut to 6 days 23
    // hours and not rounded up. A negative duration counts as zero.
    const std::pair<VantDuration, std::string> cases[] = {
        {VantDuration::FromDays(7), "7 days"},
        {VantDuration::FromDays(7) - VantDuration::FromMinutes(1), "6 days 23 hours"},
        {VantDuration::FromDays(2) + VantDuration::FromHours(3) + VantDuration::FromMinutes(30), "2 days 3 hours"},
        {VantDuration::FromDays(1) + VantDuration::FromHours(1), "1 day 1 hour"},
        {VantDuration::FromMinutes(61), "1 hour 1 minute"},
        {VantDuration::FromHours(5) + VantDuration::FromSeconds(59), "5 hours"},
        {VantDuration::FromSeconds(-5), "0 seconds"},
    };
    for (const auto& [duration, text] : cases) EXPECT_EQ(LocMan::GetDurationInWords(duration), text);
}

TEST_F(LocManTest, AnUnknownDeviceLanguageStartsInEnglish) {
    // Korean comes first to show that the device's language is really read; otherwise the English
    // result for Polish would prove little.
    Engine::Device::Current().Language = QLocale::Korean;
    EXPECT_EQ(LocMan::DetectLanguage(), LocalizationLanguageKelvane::Korean);
    Engine::Device::Current().Language = QLocale::Polish;
    EXPECT_EQ(LocMan::DetectLanguage(), LocalizationLanguageKelvane::English);
}

/// With the game's own texts, which a session reads.
class LocManInGameTest : public GameTest {};

// In every range the words name the units that the short form shows, in the game's own texts: here in English and in
// Russian, whose counts take three forms.
TEST_F(LocManInGameTest, ADurationInWordsNamesTheUnitsOfTheShortFormInEveryRange) {
    StartGame();
    const BuiltinLanguages languages;
    const auto days = VantDuration::FromDays(1);
    const auto hours = VantDuration::FromHours(1);
    const auto minutes = VantDuration::FromMinutes(1);
    const auto seconds = VantDuration::FromSeconds(1);
    // Each row gives one duration in all its forms. In 2 hours 21 minutes the Russian hours take
    // the Few form and the minutes the One form, so the two counts must be resolved separately.
    const struct {
        VantDuration Duration;
        const char* Short;
        const char* English;
        const char* Russian;
    } cases[] = {
        {6 * days + 23 * hours + 59 * minutes, "6d 23h", "6 days 23 hours", "6 дней 23 часа"},
        {2 * days + 59 * minutes, "2d", "2 days", "2 дня"},
        {2 * hours + 21 * minutes + 59 * seconds, "2h 21m", "2 hours 21 minutes", "2 часа 21 минуту"},
        {hours + 59 * seconds, "1h", "1 hour", "1 час"},
        {10 * minutes + 30 * seconds, "10m", "10 minutes", "10 минут"},
        {4 * minutes + 30 * seconds, "4m 30s", "4 minutes 30 seconds", "4 минуты 30 секунд"},
        {minutes + seconds, "1m 1s", "1 minute 1 second", "1 минуту 1 секунду"},
        {3 * minutes, "3m", "3 minutes", "3 минуты"},
        {45 * seconds, "45s", "45 seconds", "45 секунд"},
        {22 * seconds, "22s", "22 seconds", "22 секунды"},
        {VantDuration::Zero, "0s", "0 seconds", "0 секунд"},
    };
    for (const auto& [language, column] : {std::pair{"en", 0}, std::pair{"ru", 1}}) {
        languages.Use(language);
        for (const auto& row : cases) {
            // The short form is compared only in the English pass, since the table holds no
            // Russian short texts.
            if (column == 0) EXPECT_EQ(LocMan::GetFormattedDeltaTime(row.Duration), row.Short);
            EXPECT_EQ(LocMan::GetDurationInWords(row.Duration), column == 0 ? row.English : row.Russian)
                << language << ", " << row.Short;
        }
    }
}

} // namespace
} // namespace Client
