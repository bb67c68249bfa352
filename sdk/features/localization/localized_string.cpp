/*
 * Picks one text out of several languages, or cuts the set down to that one. Localize and Collapse
 * both rely on ChooseLanguage, so they agree on the language; serialization passes through
 * StoredTexts and SetStoredTexts, which turn the shared dictionary into a nullable value and back.
 */
#include "sdk/features/localization/localized_string.h"

#include "sdk/serialization/table.h"

namespace Vantor {

VANT_STRUCT(LocalizedString, "Vantor.Core.Localization",
    Property(1, StoredTexts, SetStoredTexts, Named("Localizations")),
    Member(2, LocalizationKey));

LocalizedString::LocalizedString(std::initializer_list<std::pair<LanguageId, Nullable<std::string>>> localizations)
    : _localizations(MakeShared<Texts>()) {
    for (const auto& [language, text] : localizations) _localizations->Add(language, text);
}

LocalizedString LocalizedString::FromLocalizationKey(Nullable<std::string> localizationKey) {
    LocalizedString text;
    text.LocalizationKey = std::move(localizationKey);
    return text;
}

Nullable<std::string> LocalizedString::Localize(LanguageId preferredLanguage) const {
    const LanguageId language = ChooseLanguage(preferredLanguage);
    // A null language means there are no texts; LocalizationKey is not looked up here.
    return language ? _localizations->At(language) : nullptr;
}

LanguageId LocalizedString::Collapse(LanguageId preferredLanguage) {
    // With no dictionary the preferred language is returned as it came; an empty dictionary yields
    // a null language instead.
    if (!_localizations) return preferredLanguage;

    const LanguageId language = ChooseLanguage(preferredLanguage);
    _localizations->RemoveWhere([&](LanguageId other, const auto&) { return other != language; });
    return language;
}

LanguageId LocalizedString::ChooseLanguage(LanguageId preferredLanguage) const {
    if (!_localizations || _localizations->Count() == 0) return nullptr;
    if (preferredLanguage && _localizations->ContainsKey(preferredLanguage)) return preferredLanguage;
    // With fi and sv stored in that order, a request for en falls back to fi, the first key.
    return *_localizations->Keys().begin();
}

Nullable<LocalizedString::Texts> LocalizedString::StoredTexts() const {
    if (!_localizations) return nullptr;
    return *_localizations;
}

void LocalizedString::SetStoredTexts(Nullable<Texts> texts) {
    _localizations = texts ? MakeShared<Texts>(std::move(*texts)) : nullptr;
}

} // namespace Vantor
