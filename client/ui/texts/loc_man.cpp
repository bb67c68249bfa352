/*
 * Turns ids, items, currencies and durations into texts of the active language. Most functions
 * build a key and pass it to a lookup that returns the key itself when there is no translation, so
 * a gap shows up as a readable id. Texts with arguments take one of two paths: one throws when
 * placeholders do not fit, the other logs a warning and returns the unformatted text. The active
 * language is shared state, set through UseLanguage, and is read afresh at each lookup.
 */
#include "client/ui/texts/loc_man.h"

#include <algorithm>

#include "client/ui/texts/loc_common.h"
#include "engine/app/service.h"
#include "engine/graphics/label.h"
#include "engine/graphics/writing_language.h"
#include "engine/platform/device.h"
#include "logic/board/item_type.h"
#include "logic/player/game_settings.h"
#include "logic/player/hotspots/hotspot_id.h"
#include "logic/player/story/dialog_enums.h"
#include "logic/player/wallet/currencies.h"
#include "sdk/core/logging/clog.h"
#include "sdk/core/text/parse.h"
#include "sdk/core/text/strings.h"
#include "sdk/features/localization/localized_string.h"
#include "sdk/model/player/authentication.h"

namespace Client::LocMan {

using namespace GameLogic;

namespace {

// Null until a language is set, and again after UseLanguage is given null. Lookups then find
// nothing.
struct ActiveLanguage {
    Shared<const LocalizationLanguage> Language;
};

/// Unlike `GetFormatted`, throws when the text's placeholders do not fit.
std::string Compose(std::string_view id, const auto&... arguments) {
    return Format(Get(id), arguments...);
}

std::string Guarded(std::string_view id, const auto&... arguments) {
    // Read outside the try block, because the handler returns this same text unformatted.
    const std::string text = Get(id);
    try {
        return Format(text, arguments...);
    } catch (const FormatException& error) {
        CLog::Warning("{0} - Localization id: [{1}] doesn't support parameters, returning base translations...",
                      error.Message(), id);
        return text;
    }
}

std::string ItemKey(ItemType itemType, int32_t level, std::string_view suffix = "") {
    const std::string name = ToString(itemType);
    // Cuts the name at its first underscore and puts the given level in its place: a type named
    // "Abc_3" with level 5 gives "Item_Abc5". A name without an underscore is used whole.
    return Format("Item_{0}{1}{2}", name.substr(0, name.find('_')), level, suffix);
}

int32_t LevelInName(ItemType itemType) {
    const std::string name = ToString(itemType);
    const auto parts = Split(name, '_');
    // The name must have exactly one underscore with a number after it, as "Abc_3", which gives 3.
    // None or several throw.
    if (parts.size() != 2) throw ArgumentException(Format("{0} contains too many _ (underscore)", name));
    return ParseNumber<int32_t>(parts[1]);
}

// These names are parts of translation keys, not the text shown. A speaker without a case gives an
// empty name.
std::string_view TitleNameOf(DialogCharacterType speaker) {
    using enum DialogCharacterType;
    switch (speaker) {
        case Grandma: return "Hestel";
        case Olvyn: return "Olvyn";
        case Kestin: return "Kestin";
        case AntiqueDealer: return "Pendrik";
        case Borrel: return "Borrel";
        case Wendrick: return "Wendrick";
        case Dog: return "Mabble";
        case Lioma: return "Lioma";
        case Pelsa: return "Pelsa";
        case Phone: return "Unknown";
        default: return "";
    }
}

std::string Icon(std::string_view name) {
    // The markup is plain text, so it can be joined to a text or passed as an argument of one.
    return Format(R"(<sprite="Icons" name="{0}">)", name);
}

/// Below ten minutes a duration also names its seconds.
constexpr int64_t MaxMinutesWithSeconds = 9;

} // namespace

void UseLanguage(Shared<const LocalizationLanguage> language) {
    // The language is read here before the pointer is moved away below. Null leaves the writing
    // language as it was, though the active language is cleared.
    if (language)
        Engine::SetWritingLanguage(QLocale(QString::fromStdString(language->LanguageId.ToString())).language());
    Engine::Service<ActiveLanguage>().Language = std::move(language);
    // The function captures nothing and looks up the key when it is called, so it follows later
    // changes of language.
    Engine::Label::SetTranslator([](const QString& key) { return QString::fromStdString(Get(key.toStdString())); });
}

// Empty for three reasons: no active language, an id that is not valid, or no text for it. A
// translation that is itself empty still counts as found, so the fallbacks of the callers do not
// replace it.
std::optional<std::string> TryGetTranslation(std::string_view id) {
    const auto& language = Engine::Service<ActiveLanguage>().Language;
    if (!language) return std::nullopt;
    try {
        const std::string* text = language->Translations.TryGetValue(TranslationId::FromString(id));
        // Copied, so the result does not depend on the language staying active.
        return text ? std::optional(*text) : std::nullopt;
    } catch (const Exception&) {
        CLog::Error("Following id is not valid: {0}", id);
        return std::nullopt;
    }
}

std::string Get(std::string_view id) {
    return TryGetTranslation(id).value_or(std::string(id));
}

QLocale CurrentLocale() {
    const auto& language = Engine::Service<ActiveLanguage>().Language;
    // Without an active language, the system's locale also decides the plural forms further down.
    if (!language) return QLocale::system();
    return QLocale(QString::fromStdString(language->LanguageId.ToString()));
}

std::string Get(TranslationId id, const std::optional<std::string>& defaultValue) {
    const std::string key = id.ToString();
    // The translation comes first, then the default, and the key only when no default is given. An
    // empty default is a default, and gives an empty text.
    return TryGetTranslation(key).value_or(defaultValue.value_or(key));
}

bool HasString(std::string_view id) {
    return TryGetTranslation(id).has_value();
}

std::string GetFormatted(std::string_view id, const FormatArgument& first) {
    return Guarded(id, first);
}

std::string GetFormatted(std::string_view id, const FormatArgument& first, const FormatArgument& second) {
    return Guarded(id, first, second);
}

std::string GetQuantity(std::string_view key, int64_t quantity) {
    // A missing text becomes the bare number, so 12 reads "12" where the other lookups would show
    // the key.
    return Format(TryGetTranslation(key).value_or("{0}"), quantity);
}

std::string ToLocalizedDisplayText(const LocalizedString& text) {
    // A text with a key is looked up in the active language here. One without a key falls back on
    // its own translations, and on an empty text if those give nothing.
    return text.LocalizationKey ? Get(*text.LocalizationKey) : text.Localize().OrEmpty();
}

std::string Get(ItemType itemType, int32_t level) {
    return Get(ItemKey(itemType, level));
}

std::string GetItemName(ItemType itemType) {
    // The level comes from the type's own name, so this works only for types that LevelInName
    // accepts.
    return Get(itemType, LevelInName(itemType));
}

std::string GetItemWithLevelText(ItemType itemType, int32_t level) {
    return Get(itemType, level) + " " + Compose("ItemLevel", level);
}

std::string GetItemWithLevelTextInBubble(ItemType itemType, int32_t level) {
    return GetItemWithLevelText(itemType, level) + " " + Get("InBubble");
}

std::string GetItemWithLevelTextLocked(ItemType itemType, int32_t level) {
    return GetItemWithLevelText(itemType, level) + " " + Get("Locked");
}

std::string GetDescription(ItemType itemType, int32_t level) {
    const std::string key = ItemKey(itemType, level, "_Description");
    CLog::Log("Getting item description localization with id: {0}", key);
    return Get(key);
}

std::string GetDescriptionForCollectable(ItemType itemType, int32_t level, int64_t amount) {
    return Compose(ItemKey(itemType, level, "_Description"), amount);
}

std::string GetShortDescriptionForCollectable(ItemType itemType, int64_t amount) {
    const std::string key = ItemKey(itemType, LevelInName(itemType), "_ShortDescription");
    CLog::Log("Getting item localization description with id: {0}", key);
    return Compose(key, amount);
}

std::string GetDescriptionForActivable(ItemType itemType, int32_t level, bool canBeActivated) {
    if (!canBeActivated) {
        // Asks without a fallback, because Get would return the key as if it were a text. An item
        // that has no cooldown text goes on to its usual description.
        if (const auto text = TryGetTranslation(ItemKey(itemType, level, "_Description_Cooldown"))) return *text;
    }
    return Get(ItemKey(itemType, level, "_Description"));
}

std::string GetInformationId(ItemType itemType) {
    // The type goes in whole here, not cut at the underscore as in ItemKey, and no separate level
    // is added.
    return Format("Item_{0}_Information", itemType);
}

std::optional<std::string> TryGetInformation(ItemType itemType) {
    return TryGetTranslation(GetInformationId(itemType));
}

std::string GetErrorMessage(std::string_view errorLocKey) {
    const std::string key = Format("Error_{0}", errorLocKey);
    CLog::Log("LocMan.GetErrorMessage() localization key: {0}", key);
    return Get(key);
}

std::string Get(DialogCharacterType speaker) {
    // An untitled speaker gives an empty text rather than the key, so no id appears as a speaker's
    // name.
    return TryGetTranslation(Format("Dialog_Title_{0}", TitleNameOf(speaker))).value_or("");
}

std::string GetHotspotDescription(HotspotId hotspot) {
    return Get(Format("HotspotDescription_{0}", hotspot));
}

std::string DailyTaskMissingItem(ItemType itemType) {
    return Compose("DailyTask_Missing_Item", GetItemName(itemType));
}

std::string GetNotificationCategoryDescription(NotificationCategories category) {
    return Get(Format("Notification_Category_{0}", category));
}

std::string GetChestItemNotification(ItemType itemType) {
    return Compose("Notification_Chest_Text", GetItemName(itemType));
}

std::string GetActivationItemNotification(ItemType itemType) {
    return Compose("Notification_Activation_Text", GetItemName(itemType));
}

std::string GetSpawnerItemNotification(ItemType itemType) {
    return Compose("Notification_Spawner_Text", GetItemName(itemType));
}

std::string GetSocialPlatformName(AuthenticationPlatform platform) {
    return Get(Format("Social_Platform_{0}", platform));
}

std::string GetSocialLoginSuccess(AuthenticationPlatform platform) {
    // The platform's name is translated first and then placed in the sentence, as in the other
    // login texts.
    return Compose("LoginSuccess_Description", GetSocialPlatformName(platform));
}

std::string GetSocialLoginAlreadyLogged(AuthenticationPlatform platform) {
    return Compose("LoginAlreadyLogged_Description", GetSocialPlatformName(platform));
}

std::string GetSocialLoginFailure(std::string_view error) {
    // Only the first line is translated. The error follows as the caller gives it.
    return Format("{0} \n{1}", Get("LoginFailure_Description"), error);
}

std::string GetSocialLoginUnavailable(AuthenticationPlatform platform) {
    return Compose("Login_Unavailable", GetSocialPlatformName(platform));
}

std::string GetPlayerLevel(int32_t level) {
    return Compose("Player_level", level);
}

std::string FormatPlayerSaveText(bool local, int32_t level) {
    return Format("{0}\n\n{1}\n", Get(local ? "Current_player" : "Remote_player"), GetPlayerLevel(level));
}

std::string GetSocialLoginConfirmDescription(bool local, int32_t level) {
    return Get("LoginConflict_Confirmation_Description") + "\n\n" + FormatPlayerSaveText(local, level);
}

std::string GetUpdateRequiredDescription(Engine::RuntimePlatform platform) {
    // This text takes no store name, while the one below has a placeholder for it.
    if (platform == Engine::RuntimePlatform::IPhonePlayer) return Get("Update_Required_Description_Apple");
    return Compose("Update_Required_Description",
                   platform == Engine::RuntimePlatform::Android ? "Google Play" : "unknown");
}

std::string GetUrlOpenError(std::string_view address) {
    return Compose("tos_urlopenerror", address);
}

std::string GetMailDeleteDescription(std::string_view topic) {
    // Without a topic the usual text would show an empty pair of quotes, so it has a text of its
    // own.
    if (topic.empty()) return Get("Delete_Message_Description_Empty_Title");
    return Compose("Delete_Message_Description", Format("'{0}'", topic));
}

std::string GetDays(int64_t count) {
    return Compose("X_DaysShort", count);
}

std::string GetHours(int64_t count) {
    return Compose("X_HoursShort", count);
}

std::string GetMinutes(int64_t count) {
    return Compose("X_MinutesShort", count);
}

std::string GetSeconds(int64_t count) {
    return Compose("X_SecondsShort", count);
}

std::string GetFormattedDeltaTime(VantDuration duration) {
    // Whole seconds, with the rest cut off. Each smaller unit is what remains within the larger
    // one: 93,784 seconds are 1 day, 2 hours, 3 minutes and 4 seconds.
    const int64_t total = duration.Milliseconds / 1000;
    const int64_t days = total / 86'400;
    const int64_t hours = total / 3600 % 24;
    const int64_t minutes = total / 60 % 60;
    const int64_t seconds = total % 60;

    // At most two neighbouring units are shown, and a second one of zero is left out. The 93,784
    // seconds read as 1 day and 2 hours, and 3,605 seconds as 1 hour, since the minutes are zero
    // and the seconds are dropped.
    if (days > 0)
        return hours != 0 ? Guarded("FormattedTimeDaysHours", days, hours) : Guarded("FormattedTimeDays_Param0", days);
    if (hours > 0)
        return minutes != 0 ? Guarded("FormattedTimeHoursMinutes", hours, minutes)
                            : Guarded("FormattedTimeHours_Param0", hours);
    if (minutes < 1) return Guarded("FormattedTimeSeconds", seconds);
    // 599 seconds give 9 minutes and 59 seconds, 600 give 10 minutes, and 605 also give 10
    // minutes. 300 seconds give 5 minutes alone.
    if (minutes > MaxMinutesWithSeconds || seconds == 0) return Guarded("FormattedTimeMinutes", minutes);
    return Guarded("FormattedTimeMinutesSeconds_Param01", minutes, seconds);
}

namespace {

/// A number of as many figures as `figures`, each the widest one, 4.
int64_t AtItsWidest(std::string_view figures) {
    int64_t widest = 0;
    // Only the count of figures matters: "137" goes through 4 and 44 to 444. Nineteen figures
    // still fit in the type.
    for (size_t figure = 0; figure < figures.size(); ++figure) widest = widest * 10 + 4;
    return widest;
}

/// The smaller part of a time of two parts at its widest: hours, minutes and seconds all reach two figures.
constexpr int64_t WidestSmallerPart = 44;

} // namespace

// Finds out which text wrote the time by writing it again: the numbers are taken out, put through
// each candidate, and compared with the input. The text that matches names the range, whose
// two-part form is then filled with fours. If the hours and minutes text were "{0}h {1}m", then
// "3h 20m" and "3h" would both give "4h 44m". This works only while the language that wrote the
// time is still active.
std::string GetWidestDeltaTimeOfRange(std::string_view time) {
    std::vector<std::string_view> numbers;
    // Collects each run of ASCII figures. Bytes of other UTF-8 characters never equal these, so
    // searching byte by byte is enough.
    for (size_t at = 0; at < time.size();) {
        const size_t start = time.find_first_of("0123456789", at);
        if (start == std::string_view::npos) break;
        // When the figures reach the end of the text the search returns npos, the largest value,
        // and the minimum turns it into the text's length.
        const size_t end = std::min(time.find_first_not_of("0123456789", start), time.size());
        numbers.push_back(time.substr(start, end - start));
        at = end;
    }
    // Which of the short time's texts wrote it, with which numbers: it names the range.
    const auto numberAt = [&](size_t index) { return TryParseNumber<int64_t>(numbers[index]); };
    // A run too large for the number type does not parse, and the time goes to the plain
    // replacement at the end.
    if (numbers.size() == 1 && numberAt(0)) {
        const int64_t count = *numberAt(0);
        const int64_t widest = AtItsWidest(numbers[0]);
        // A text of days alone belongs to the range that also shows hours, so the answer has room
        // for both.
        if (Guarded("FormattedTimeDays_Param0", count) == time)
            return Guarded("FormattedTimeDaysHours", widest, WidestSmallerPart);
        if (Guarded("FormattedTimeHours_Param0", count) == time)
            return Guarded("FormattedTimeHoursMinutes", widest, WidestSmallerPart);
        if (Guarded("FormattedTimeMinutes", count) == time) {
            // Whole minutes below ten are the minutes and seconds' range with no seconds.
            return count >= 1 && count <= MaxMinutesWithSeconds
                       ? Guarded("FormattedTimeMinutesSeconds_Param01", widest, WidestSmallerPart)
                       : Guarded("FormattedTimeMinutes", widest);
        }
        // Seconds alone have no smaller part, so the answer keeps the count of figures.
        if (Guarded("FormattedTimeSeconds", count) == time) return Guarded("FormattedTimeSeconds", widest);
    }
    if (numbers.size() == 2 && numberAt(0) && numberAt(1)) {
        // Only the first number keeps its count of figures. The second takes two whatever it has
        // now, since 7 seconds may become 17.
        const int64_t widest = AtItsWidest(numbers[0]);
        for (const std::string_view id :
             {"FormattedTimeDaysHours", "FormattedTimeHoursMinutes", "FormattedTimeMinutesSeconds_Param01"}) {
            if (Guarded(id, *numberAt(0), *numberAt(1)) == time) return Guarded(id, widest, WidestSmallerPart);
        }
    }
    std::string widest(time);
    // No known text matched, so each figure is replaced where it stands: "07:30" gives "44:44".
    // The length and all other characters stay.
    std::ranges::replace_if(widest, [](char c) { return c >= '0' && c <= '9'; }, '4');
    return widest;
}

namespace {

/// Which of a count's forms a language takes: "One", "Few" or "Many". Most languages know the first and the last;
/// the Slavic ones also the second.
std::string_view PluralForm(int64_t count) {
    const QLocale::Language language = CurrentLocale().language();
    if (language == QLocale::Russian || language == QLocale::Ukrainian) {
        // The last two figures single out 11 to 14, which do not follow their last figure. So 1
        // and 21 take "One", 11 takes "Many", 3 and 22 take "Few", and 12 and 112 take "Many".
        const int64_t tens = count % 100;
        if (count % 10 == 1 && tens != 11) return "One";
        if (count % 10 >= 2 && count % 10 <= 4 && (tens < 12 || tens > 14)) return "Few";
        return "Many";
    }
    return count == 1 ? "One" : "Many";
}

} // namespace

// A negative duration counts as zero and so reads as zero seconds.
std::string GetDurationInWords(VantDuration duration) {
    // The units of the short form, cut by the same truncating division: a week less a minute reads "6 days 23 hours"
    // beside a week's "7 days", and four and a half minutes "4 minutes 30 seconds" beside "4m 30s".
    const int64_t total = std::max<int64_t>(duration.Milliseconds / 1000, 0);
    const int64_t days = total / 86'400;
    const int64_t hours = total / 3600 % 24;
    const int64_t minutes = total / 60 % 60;
    const int64_t seconds = total % 60;
    const auto words = [](int64_t count, std::string_view unit) {
        // The form belongs to the key, so each unit needs a text for each form: 1 day asks for
        // "Duration_Days_One" and 5 days for "Duration_Days_Many". GetFormatted keeps a text with
        // wrong placeholders from throwing.
        return GetFormatted(Format("Duration_{0}_{1}", unit, PluralForm(count)), count);
    };
    // Each part takes its plural form from its own count. The joining text is translated too, so a
    // language can choose the order and what stands between the parts. A smaller part of zero is
    // left out: 2 hours and 0 minutes read as 2 hours.
    const auto both = [&](int64_t large, std::string_view largeUnit, int64_t small, std::string_view smallUnit) {
        if (small == 0) return words(large, largeUnit);
        return GetFormatted("Duration_Two_Param01", words(large, largeUnit), words(small, smallUnit));
    };
    if (days > 0) return both(days, "Days", hours, "Hours");
    if (hours > 0) return both(hours, "Hours", minutes, "Minutes");
    if (minutes < 1) return words(seconds, "Seconds");
    // From ten minutes on the seconds are dropped, by the same limit as in the short form, so both
    // name the same units.
    if (minutes > MaxMinutesWithSeconds) return words(minutes, "Minutes");
    return both(minutes, "Minutes", seconds, "Seconds");
}

std::string CurrencyToIconString(Currencies currency) {
    switch (currency) {
        case Currencies::Coins: return Icon("Gold");
        case Currencies::Diamonds: return Icon("Diamond");
        case Currencies::Energy: return Icon("Energy");
        // Any other currency gives this fixed text, which does not go through the translations.
        default: return "MISSING SYMBOL";
    }
}

std::string GetCurrencyAmount(Currencies currency, int64_t amount) {
    return Format("{0} {1}", amount, CurrencyToIconString(currency));
}

std::string GetYouAreMissingWantToBuy(Currencies currency, int32_t amountMissing) {
    // The icon is the first argument and the amount the second, so translations must number their
    // placeholders that way.
    return Compose("NotEnoughSomething", CurrencyToIconString(currency), amountMissing);
}

std::string GetMissingEventCurrencyDescription(int32_t amountMissing, std::string_view spriteName) {
    return Compose("NotEnoughEventCurrency_Desc_Param01", Icon(spriteName), amountMissing);
}

std::string GetRatingStars(std::string_view prefix) {
    return std::string(prefix) + Icon("Star");
}

LocalizationLanguageKelvane DetectLanguage() {
    // Only the language of the device is compared, not its region.
    const std::string code = QLocale::languageToCode(Engine::Device::Current().Language).toStdString();
    for (const LocCommon::LanguageConfig& config : LocCommon::LanguageConfigs) {
        if (LocToString::Stringify(config.Language) == code) return config.Language;
    }
    // A device language that is not in the table falls back on English.
    return LocalizationLanguageKelvane::English;
}

std::vector<std::string> GetLocalLanguageNames() {
    std::vector<std::string> names;
    // Keeps the table's order, so an index into this list is also an index into LanguageConfigs.
    for (const LocCommon::LanguageConfig& config : LocCommon::LanguageConfigs) names.emplace_back(config.NativeName);
    return names;
}

bool DoLocalizationLanguageAndLanguageIdMatch(LocalizationLanguageKelvane language, LanguageId id) {
    // Compares by the same conversion that LanguageConfig::Id uses, so the two agree on a
    // language's identifier.
    return LanguageId::FromString(LocToString::Stringify(language)) == id;
}

} // namespace Client::LocMan
