// How a game adapts the localization manager. Called on the main thread.
#pragma once

#include "sdk/core/collections/ordered_set.h"
#include "sdk/core/ids/content_hash.h"
#include "sdk/features/localization/localization_language.h"

namespace Vantor {

VANT_FLAGS(LocalizationManagerAutoBehaviorFlag, None = 0, DownloadActiveLanguageUpdates = 1,
           HotUpdateActiveLanguageUpdates = 2, DownloadSomeVersionOfAllLanguages = 4);

class IVantorLocalizationDelegate {
public:
    virtual ~IVantorLocalizationDelegate() = default;

    virtual bool AllowAppStartWithoutLocalizations() const = 0;
    virtual LocalizationStorageFormat BuiltinFormat() const = 0;
    virtual LocalizationManagerAutoBehaviorFlag AutoFlags() const = 0;

    /// One of the set, or null to leave the choice to the manager.
    virtual LanguageId GetAppStartDefaultLanguage(const OrderedSet<LanguageId>& availableLanguages) = 0;
    /// Throwing refuses the language too.
    virtual bool ValidateLanguage(const LocalizationLanguage& newLanguage) = 0;
    /// Throwing undoes a switch, and fails the SDK's start.
    virtual void OnActiveLanguageChanged() = 0;
    virtual void OnLanguagesChanged() = 0;
    /// Records the player's choice on the server.
    virtual void EnqueueSelectLanguageAction(const LanguageInfo& languageInfo, ContentHash localizationVersion) = 0;
};

} // namespace Vantor
