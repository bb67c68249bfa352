// A text in model data, such as a mail's title: either given in several languages, or the id of a translation.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "sdk/config/language_info.h"
#include "sdk/core/collections/ordered_dictionary.h"
#include "sdk/serialization/declare.h"

namespace Vantor {

/// Copies share their texts, so that `Collapse` reaches them all.
class LocalizedString {
    VANT_DECLARE_FRIEND(LocalizedString);

public:
    using Texts = OrderedDictionary<LanguageId, Nullable<std::string>>;

    LocalizedString() = default;
    /// Throws when a language repeats.
    LocalizedString(std::initializer_list<std::pair<LanguageId, Nullable<std::string>>> localizations);
    static LocalizedString FromLocalizationKey(Nullable<std::string> localizationKey);

    /// Null for a value without texts of its own.
    Ptr<const Texts> Localizations() const { return _localizations; }
    /// The text in that language, or else the first one; null when there is none.
    Nullable<std::string> Localize(LanguageId preferredLanguage = nullptr) const;
    /// Drops every text but the one that `Localize` gives, and returns the language of that one.
    LanguageId Collapse(LanguageId preferredLanguage);

    /// When set, it is looked up in the active language and shown in place of the texts.
    Nullable<std::string> LocalizationKey;

private:
    /// Null when there are no texts to choose from.
    LanguageId ChooseLanguage(LanguageId preferredLanguage) const;
    Nullable<Texts> StoredTexts() const;
    void SetStoredTexts(Nullable<Texts> texts);

    Shared<Texts> _localizations;
};

inline LocalizedString ToLocalizedString(Nullable<std::string> text, LanguageId language) {
    return {{language, std::move(text)}};
}

} // namespace Vantor
