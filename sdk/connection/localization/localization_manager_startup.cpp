// The choice of the language with which the application starts.
#include <ranges>

#include "sdk/connection/localization/localization_manager.h"

namespace Vantor {
namespace {

template <class... Dictionaries>
OrderedSet<LanguageId> LanguagesOf(const Dictionaries&... byLanguage) {
    OrderedSet<LanguageId> languages;
    const auto addAll = [&](const auto& dictionary) {
        for (const LanguageId language : dictionary.Keys()) languages.Add(language);
    };
    (addAll(byLanguage), ...);
    return languages;
}

} // namespace

void VantorLocalizationManager::ActivateStartupLanguage() {
    const LocalizationManagerPersistedState& state = _store.State();

    if (TryStartWithRemembered(state.DefaultAppStartLanguage)) return;
    _store.SetAppStartLanguage(nullptr);

    if (TryStartWithRemembered(state.MostRecentlyUsedLanguage)) return;
    _store.SetMostRecentlyUsed(nullptr, state.MostRecentlyUsedVersion);

    const LanguageId onDevice = ChooseAmong(LanguagesOf(_store.DownloadedLanguages(), _store.BuiltinLanguages()));
    if (TryStartWithAnyVersion(onDevice)) return;
    if (TryStartWithBuiltin(ChooseAmong(LanguagesOf(_store.BuiltinLanguages())), /*isLastResort=*/true)) return;

    if (!_delegate->AllowAppStartWithoutLocalizations()) {
        _log.Error("Could not load any app start-up localization language.");
        throw InvalidOperationException("Cannot load any language");
    }
    const LanguageId none = LanguageId::FromString("none");
    _active = {none, ContentHash::None, MakeShared<const LocalizationLanguage>(LocalizationLanguage{none, {}})};
    _log.Warning("Could not load any app start-up localization language, continuing.");
}

bool VantorLocalizationManager::TryStartWithRemembered(LanguageId language) {
    if (language == nullptr) return false;

    const LocalizationManagerPersistedState& state = _store.State();
    const bool wasUsedLast = language == state.MostRecentlyUsedLanguage;
    return (wasUsedLast && TryStartWithAnyVersion(language, state.MostRecentlyUsedVersion)) ||
           TryStartWithAnyVersion(language);
}

bool VantorLocalizationManager::TryStartWithAnyVersion(LanguageId language, Nullable<ContentHash> requiredVersion) {
    if (language == nullptr) return false;

    const std::vector<ContentHash> downloaded = _store.DownloadedVersions(language);
    for (const ContentHash version : std::views::reverse(downloaded)) {
        if (requiredVersion && version != *requiredVersion) continue;
        if (TryStartWith({language, version, _store.LoadDownloaded(language, version)}, /*isLastResort=*/false)) {
            return true;
        }
        _log.Warning("Could not load latest downloaded language {Language}:{Version}. Removing.", language, version);
        _store.RemoveDownloaded(language, version);
    }

    if (requiredVersion && _store.BuiltinVersion(language) != requiredVersion) return false;
    return TryStartWithBuiltin(language, /*isLastResort=*/false);
}

bool VantorLocalizationManager::TryStartWithBuiltin(LanguageId language, bool isLastResort) {
    if (language == nullptr) return false;

    const Nullable<ContentHash> version = _store.BuiltinVersion(language);
    return version && TryStartWith({language, *version, _store.LoadBuiltin(language)}, isLastResort);
}

bool VantorLocalizationManager::TryStartWith(const LoadedLanguage& loaded, bool isLastResort) {
    if (!loaded.Texts) return false;

    bool isAccepted = false;
    try {
        isAccepted = _delegate->ValidateLanguage(*loaded.Texts);
    } catch (const std::exception&) {
        // Counts as a refusal.
    }
    if (!isAccepted) {
        if (!isLastResort) return false;
        _log.Warning("All languages failed validation check. Using last resort {Language}:{Version}.", loaded.Language,
                     loaded.Version);
    }

    _active = loaded;
    _delegate->OnActiveLanguageChanged();
    return true;
}

LanguageId VantorLocalizationManager::ChooseAmong(const OrderedSet<LanguageId>& languages) {
    try {
        const LanguageId choice = _delegate->GetAppStartDefaultLanguage(languages);
        if (choice != nullptr && languages.Contains(choice)) return choice;
    } catch (const std::exception&) {
        // Counts as no answer.
    }

    _log.Debug("Choosing language automatically.");
    return languages.Count() == 0 ? LanguageId() : *languages.begin();
}

} // namespace Vantor
