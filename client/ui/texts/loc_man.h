// Every text that the player sees is looked up here, by key, when it is shown. A missing text shows its key. The
// functions below `Get` know the game's recurring schemes of keys. For the main thread.
#pragma once

#include <QLocale>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "logic/config/language_codes.h"
#include "logic/vocabulary.h"
#include "sdk/core/text/format.h"
#include "sdk/features/localization/localization_language.h"

namespace Vantor {
class LocalizedString;
enum class AuthenticationPlatform : int32_t;
} // namespace Vantor

namespace Engine {
enum class RuntimePlatform : int32_t;
}

namespace GameLogic {
enum class DialogCharacterType : int32_t;
enum class NotificationCategories : int32_t;
} // namespace GameLogic

namespace Client::LocMan {

using GameLogic::Currencies;
using GameLogic::ItemType;
using Vantor::AuthenticationPlatform;

/// Looks texts up in this language from now on, and translates the labels on screen again. Null for none.
void UseLanguage(Vantor::Shared<const Vantor::LocalizationLanguage> language);

std::string Get(std::string_view id);
/// The locale of the language in which texts are looked up, for dates and numbers; the device's while there is none.
QLocale CurrentLocale();
std::string Get(Vantor::TranslationId id, const std::optional<std::string>& defaultValue = std::nullopt);
std::optional<std::string> TryGetTranslation(std::string_view id);
bool HasString(std::string_view id);

/// A text whose placeholders do not fit is given unformatted, with a warning.
std::string GetFormatted(std::string_view id, const Vantor::FormatArgument& first);
std::string GetFormatted(std::string_view id, const Vantor::FormatArgument& first,
                         const Vantor::FormatArgument& second);
/// The bare number when the key has no text.
std::string GetQuantity(std::string_view key, int64_t quantity);
std::string ToLocalizedDisplayText(const Vantor::LocalizedString& text);

// Items.
std::string Get(ItemType itemType, int32_t level);
/// Throws `ArgumentException` for a type whose name is not a chain, an underscore and a level.
std::string GetItemName(ItemType itemType);
std::string GetItemWithLevelText(ItemType itemType, int32_t level);
std::string GetItemWithLevelTextInBubble(ItemType itemType, int32_t level);
std::string GetItemWithLevelTextLocked(ItemType itemType, int32_t level);
std::string GetDescription(ItemType itemType, int32_t level);
std::string GetDescriptionForCollectable(ItemType itemType, int32_t level, int64_t amount);
std::string GetShortDescriptionForCollectable(ItemType itemType, int64_t amount);
std::string GetDescriptionForActivable(ItemType itemType, int32_t level, bool canBeActivated);
/// A key, not a text.
std::string GetInformationId(ItemType itemType);
std::optional<std::string> TryGetInformation(ItemType itemType);
/// For the `ErrorLocKey` of a failed consumption check.
std::string GetErrorMessage(std::string_view errorLocKey);

// The story.
/// The title above a speaker's lines; empty when there is none.
std::string Get(GameLogic::DialogCharacterType speaker);
std::string GetHotspotDescription(GameLogic::HotspotId hotspot);
std::string DailyTaskMissingItem(ItemType itemType);

// Notifications.
std::string GetNotificationCategoryDescription(GameLogic::NotificationCategories category);
std::string GetChestItemNotification(ItemType itemType);
std::string GetActivationItemNotification(ItemType itemType);
std::string GetSpawnerItemNotification(ItemType itemType);

// The account.
std::string GetSocialPlatformName(AuthenticationPlatform platform);
std::string GetSocialLoginSuccess(AuthenticationPlatform platform);
std::string GetSocialLoginAlreadyLogged(AuthenticationPlatform platform);
std::string GetSocialLoginFailure(std::string_view error);
/// Why a sign-in that the device does not have failed.
std::string GetSocialLoginUnavailable(AuthenticationPlatform platform);
std::string GetPlayerLevel(int32_t level);
std::string FormatPlayerSaveText(bool local, int32_t level);
std::string GetSocialLoginConfirmDescription(bool local, int32_t level);
std::string GetUpdateRequiredDescription(Engine::RuntimePlatform platform);
std::string GetUrlOpenError(std::string_view address);
std::string GetMailDeleteDescription(std::string_view topic);

// Times.
std::string GetDays(int64_t count);
std::string GetHours(int64_t count);
std::string GetMinutes(int64_t count);
std::string GetSeconds(int64_t count);
/// The two largest units; seconds only below ten minutes.
std::string GetFormattedDeltaTime(Vantor::VantDuration duration);
/// The widest text of the range of short times that `time`, written by `GetFormattedDeltaTime`, belongs to, with its
/// larger number of as many figures: each part that the range writes, one that is 0 just now included, each figure a
/// 4, and the smaller number at two figures. "18h 1m", "18h" and "17h 59m" give "44h 44m"; "2d" gives "4d 44h", "5m"
/// "4m 44s" and "25m" "44m". A time keeps the room of this text while it counts down through its range. Any other text
/// comes back with each figure a 4.
std::string GetWidestDeltaTimeOfRange(std::string_view time);
/// The duration in words, for a sentence, in the units of the short form: "7 days", "6 days 23 hours", "1 hour 1
/// minute", "4 minutes 30 seconds", "45 seconds", each in the grammatical number that its count takes in the current
/// language.
std::string GetDurationInWords(Vantor::VantDuration duration);

// Currencies. Icons are tags that a label draws as pictures.
std::string CurrencyToIconString(Currencies currency);
std::string GetCurrencyAmount(Currencies currency, int64_t amount);
std::string GetYouAreMissingWantToBuy(Currencies currency, int32_t amountMissing);
std::string GetMissingEventCurrencyDescription(int32_t amountMissing, std::string_view spriteName);
std::string GetRatingStars(std::string_view prefix);

// Languages.
/// The device's language, or English if the game does not know it.
GameLogic::LocalizationLanguageKelvane DetectLanguage();
std::vector<std::string> GetLocalLanguageNames();
bool DoLocalizationLanguageAndLanguageIdMatch(GameLogic::LocalizationLanguageKelvane language, Vantor::LanguageId id);

} // namespace Client::LocMan
